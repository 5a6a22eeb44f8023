/*
 * Turns a head by dragging and, in stereo, splits its camera into two eyes. Late in each frame the
 * wanted mode is compared with whether `rightEye` exists, so the pair is built or removed only on
 * a change. The right eye hangs under the head's transform, so one rotation carries both.
 */
#include "engine/presentation/VirtualReality.h"

#include "engine/content/Config.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"

namespace engine {
namespace {

constexpr float SteepestLook = 85;
constexpr float FollowSeconds = 0.06f;

/// Gives `eye` a twin of the other eye's component, if that has one.
template <class T>
void Mirror(const Object& other, Object& eye)
{
    // The fields are copied once, as the twin is added; later changes to the original don't reach
    // it until the pair is rebuilt.
    if (const T* original = other.FindComponent<T>())
        eye.Add<T>([original](T& twin) { Copier().CopyFields(twin, *original); });
}

} // namespace

void VirtualReality::Settings::Describe(Fields<Settings>& fields)
{
    fields.Optional("stereo", &Settings::stereo);
    fields.Optional("eyeDistance", &Settings::eyeDistance);
}

VirtualReality::VirtualReality() : settings(Use<Config>().Section<Settings>("virtualReality")) {}

Status VirtualHead::Validate() const
{
    return FindComponent<Camera>() ? Status() : Fail("a head needs a Camera on its object");
}

void VirtualHead::OnWake()
{
    rest = GetTransform().LocalRotation();
}

void VirtualHead::OnLateFrame()
{
    Camera* camera = FindComponent<Camera>();
    if (!camera)
        return;
    const VirtualReality& mode = Use<VirtualReality>();
    if (const bool pair = mode.enabled && mode.settings.stereo; pair != (rightEye != nullptr))
        showPair(*camera, pair);
    if (mode.enabled)
        followDrag(*camera);
}

void VirtualHead::followDrag(const Camera& camera)
{
    const Input& input = Use<Input>();
    if (input.Button(PointerButton::Primary).held && !input.IsPressTaken()) {
        // The scenery stays under the pointer.
        const Vector2 turn =
            input.PointerDelta() * (camera.fieldOfView / std::max(1.0f, camera.PixelRectangle().height));
        // A drag over the picture's whole height turns by the field of view: at 60 degrees and
        // 1080 pixels, 108 pixels turn 6 degrees. The pitch limit keeps the view from tipping
        // over.
        aim = {aim.x - turn.x, Clamp(aim.y + turn.y, -SteepestLook, SteepestLook)};
    }
    // Runs after the button is released too, so the view catches up with `aim`.
    look = SmoothDamp(look, aim, lookVelocity, FollowSeconds, Time::RealDelta());
    // Built from `rest` each time, so turns don't pile up.
    GetTransform().SetLocalRotation(rest * Quaternion::Euler(look.y, look.x, 0));
}

void VirtualHead::showPair(Camera& left, bool on)
{
    // Must come before the mirroring: the twin copies this half width and then needs only its `x`
    // moved.
    left.viewport = {0, 0, on ? 0.5f : 1, 1};
    DestroyNow(rightEye);
    if (!on)
        return;
    rightEye = CreateObject("Right eye", &GetTransform());
    rightEye->GetTransform().SetLocalPosition(Vector3::Right * Use<VirtualReality>().settings.eyeDistance);
    Mirror<Camera>(GetObject(), *rightEye);
    Mirror<PostProcessing>(GetObject(), *rightEye);
    Mirror<VolumetricLightEffect>(GetObject(), *rightEye);
    rightEye->FindComponent<Camera>()->viewport.x = 0.5f;
}

} // namespace engine
