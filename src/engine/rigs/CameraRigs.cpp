/*
 * Moves cameras late in the frame by damping a current value towards a target. DragRig gathers
 * pointer movement in target angles and lets the real ones trail them, while FollowRig trails a
 * Transform's position.
 */
#include "engine/rigs/CameraRigs.h"

#include "engine/input/Input.h"

namespace engine {

void DragRig::Describe(Fields<DragRig>& fields)
{
    fields.Optional("sensitivity", &DragRig::sensitivity);
    fields.Optional("minPitch", &DragRig::minPitch);
    fields.Optional("maxPitch", &DragRig::maxPitch);
    fields.Optional("yawRange", &DragRig::yawRange);
    fields.Optional("smoothTime", &DragRig::smoothTime);
}

void DragRig::OnWake()
{
    const Vector3 authored = GetTransform().LocalEulerAngles();
    restYaw = authored.y;
    // Brings the pitch into the signed range that the limits use: an authored 350 becomes -10. Yaw
    // counts from the authored heading, so it starts at 0.
    angles = targetAngles = {DeltaAngle(0, authored.x), 0};
}

void DragRig::OnLateFrame()
{
    const Input& input = Use<Input>();
    if (input.Button(PointerButton::Primary).held) {
        targetAngles.x = Clamp(targetAngles.x - input.Axis("Mouse Y") * sensitivity, minPitch, maxPitch);
        targetAngles.y = Clamp(targetAngles.y + input.Axis("Mouse X") * sensitivity, -yawRange, yawRange);
    }
    approachTarget();
}

void DragRig::OnDisable()
{
    // The glide needs an active object to run on. Without one the rest of the turn is dropped, so
    // that it doesn't resume when the rig is enabled again.
    if (GetObject().IsActive())
        StartRoutine(glide());
    else
        targetAngles = angles;
}

void DragRig::approachTarget()
{
    angles = SmoothDamp(angles, targetAngles, velocity, smoothTime, Time::RealDelta());
    GetTransform().SetLocalEulerAngles({angles.x, restYaw + angles.y, 0});
}

Routine DragRig::glide()
{
    constexpr float CloseEnough = 0.01f;
    while (Distance(angles, targetAngles) > CloseEnough) {
        co_await NextFrame();
        approachTarget();
    }
}

void FollowRig::Describe(Fields<FollowRig>& fields)
{
    fields.Required("target", &FollowRig::target);
    fields.Optional("mode", &FollowRig::mode);
    fields.Optional("smoothTime", &FollowRig::smoothTime);
}

void FollowRig::OnLateFrame()
{
    if (!target)
        return;
    if (trail) {
        trail = SmoothDamp(*trail, target->Position(), velocity, smoothTime, Time::Delta());
    } else {
        // Starts on the target itself and at rest, so there is no sweep from an old point after
        // enabling.
        trail = target->Position();
        velocity = {};
    }

    if (mode == Mode::Aim)
        GetTransform().LookAt(*trail);
    else
        GetTransform().SetPosition(*trail);
}

} // namespace engine
