/*
 * Turns a drag of the pointer into camera movement. In each frame a camera asks its PointerDrag
 * for the step since the last one, scales it if need be, and hands it to lookAround, which turns
 * the camera in place, or to orbit, which circles a target. Advance has to be called every frame,
 * because it measures from the position it stored in the call before.
 */
#include "world/cameras/DragCameras.h"

#include "engine/input/Input.h"
#include "engine/ui/pointer/Selection.h"
#include "foundation/core/MathfX.h"
#include "world/screen/ScreenManager.h"

using namespace engine;

namespace {

/// What a speed amounts to in this frame, on this screen.
float frameShare(float speed)
{
    constexpr float ReferenceDotsPerInch = 160;
    // On a denser screen a pixel counts for less: at speed 1 and a frame of 0.02 seconds it is
    // worth 0.02 at 160 dots per inch, and 0.01 at 320.
    return speed * ReferenceDotsPerInch / ScreenManager::instance().getDPI(false) * Time::Delta();
}

} // namespace

bool PointerDrag::IsUnderWay()
{
    const Input& input = Use<Input>();
    return input.Button(PointerButton::Primary).held && !input.IsPressTaken() && !Use<ui::Selection>().Current();
}

std::optional<Vector2> PointerDrag::Advance()
{
    // Cleared before anything else, so that a drag that ends forgets its position. Otherwise the
    // next one would begin with a jump from where the last one stopped.
    const std::optional<Vector2> last = std::exchange(posOnLastUpdate, std::nullopt);
    if (!IsUnderWay())
        return {};
    posOnLastUpdate = Use<Input>().PointerPosition();
    if (!last)
        return {};
    // Points backwards: a pointer that goes from x 100 to 110 gives -10.
    return *last - *posOnLastUpdate;
}

void LookLimits::Describe(Fields<LookLimits>& fields)
{
    fields.Required("minRotation", &LookLimits::minRotation);
    fields.Required("maxRotation", &LookLimits::maxRotation);
}

void LookLimits::lookAround(Transform& camera, Vector2 drag) const
{
    const Vector3 angles = camera.LocalEulerAngles();
    // The drag points backwards, so x is subtracted: -10 raises the yaw by 10 degrees before the
    // limits apply. Roll is left alone.
    camera.SetLocalEulerAngles({MathfX::ClampAngle(angles.x + drag.y, minRotation.x, maxRotation.x),
                                MathfX::ClampAngle(angles.y - drag.x, minRotation.y, maxRotation.y), angles.z});
}

void OrbitTarget::Describe(Fields<OrbitTarget>& fields)
{
    fields.Required("lookAtTarget", &OrbitTarget::lookAtTarget);
    fields.Optional("minYPosition", &OrbitTarget::minYPosition);
}

void OrbitTarget::orbit(Transform& camera, Vector2 drag) const
{
    if (!lookAtTarget)
        return;
    const Vector3 center = lookAtTarget->Position();
    // Only the way down is blocked. With the floor at -1 and the camera at -1.2, a drag.y of -3
    // becomes 0, while 3 still brings it up again.
    const bool atFloor = camera.LocalPosition().y < minYPosition && drag.y < 0;
    camera.RotateAround(center, camera.Right(), atFloor ? 0 : drag.y);
    camera.RotateAround(center, camera.Up(), drag.x);
    // With a zero drag, as from OnStart, this is all that takes effect: the camera faces the
    // centre without moving.
    camera.LookAt(center);
}

namespace Quillon::Appearance::CameraUtility::Free {

void FreeCamera::Describe(Fields<FreeCamera>& fields)
{
    fields.Optional("speed", &FreeCamera::speed);
}

void FreeCamera::OnFrame()
{
    if (const std::optional<Vector2> pixels = drag.Advance())
        moveFreeCamera(*pixels * frameShare(speed));
}

void LookAroundCamera::Describe(Fields<LookAroundCamera>& fields)
{
    fields.Inherit<FreeCamera>();
    fields.Inherit<LookLimits>();
}

void OrbitCamera::OrbitCameraBounds::Describe(Fields<OrbitCameraBounds>& fields)
{
    fields.Optional("minXAngle", &OrbitCameraBounds::minXAngle);
    fields.Optional("maxXAngle", &OrbitCameraBounds::maxXAngle);
}

void OrbitCamera::Describe(Fields<OrbitCamera>& fields)
{
    fields.Inherit<FreeCamera>();
    fields.Inherit<OrbitTarget>();
    fields.Optional("camBounds", &OrbitCamera::camBounds);
}

void OrbitCamera::moveFreeCamera(Vector2 direction)
{
    orbit(GetTransform(), direction);
    Vector3 angles = GetTransform().LocalEulerAngles();
    // A plain clamp, so these bounds cannot straddle 0 as those of LookLimits can.
    angles.x = Clamp(angles.x, camBounds.minXAngle, camBounds.maxXAngle);
    GetTransform().SetLocalEulerAngles(angles);
}

} // namespace Quillon::Appearance::CameraUtility::Free

void SwipeCamera::Describe(Fields<SwipeCamera>& fields)
{
    fields.Inherit<LookLimits>();
    // Its own field, because the FreeCamera outside the namespace, which is the base here, holds
    // only the drag.
    fields.Optional("speed", &SwipeCamera::speed);
}

void SwipeCamera::OnFrame()
{
    // Normalizing drops the length of the drag. At speed 30, 160 dots per inch and a frame of 0.02
    // seconds, the camera turns by 0.6 degrees for 3 pixels and for 300.
    if (const std::optional<Vector2> pixels = drag.Advance())
        lookAround(GetTransform(), pixels->Normalized() * frameShare(speed));
}

void OmniCamera::OnFrame()
{
    // Not multiplied by the frame time, because the pixels already are the distance covered since
    // the last frame.
    if (const std::optional<Vector2> pixels = drag.Advance())
        orbit(GetTransform(), *pixels);
}
