#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Base of the components that carry a camera about. They move after all else has, and only while they are enabled.
class CameraRig : public Component {};

/// Turns its object by dragging, within limits. A camera at the object's origin looks around; one behind it orbits.
/// It runs on real time, and a turn under way glides to its end when the rig is disabled.
class DragRig : public CameraRig {
public:
    static void Describe(Fields<DragRig>& fields);

protected:
    void OnWake() override;
    void OnEnable() override { StopAllRoutines(); }
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void approachTarget();
    Routine glide();

    /// Degrees for each unit of the axes "Mouse X" and "Mouse Y".
    float sensitivity = 2;
    /// Local degrees; positive looks down.
    float minPitch = -80;
    float maxPitch = 80;
    /// Degrees to either side of the authored heading.
    float yawRange = Infinity;
    /// Roughly the seconds by which the view trails the pointer.
    float smoothTime = 0.08f;

    float restYaw = 0;
    /// Pitch, and yaw from `restYaw`.
    Vector2 angles;
    Vector2 targetAngles;
    Vector2 velocity;
};

/// Follows a target with a lag, and never rolls with it.
class FollowRig : public CameraRig {
public:
    enum class Mode {
        /// Stays in its place, and turns towards the target.
        Aim,
        /// Moves along with the target, and keeps its own rotation.
        Travel,
    };

    static void Describe(Fields<FollowRig>& fields);

protected:
    void OnEnable() override { trail.reset(); }
    void OnLateFrame() override;

private:
    Ref<Transform> target;
    Mode mode = Mode::Aim;
    /// Roughly the seconds by which it trails the target.
    float smoothTime = 0.2f;

    /// The point that it takes for the target; none until it has first seen it.
    std::optional<Vector3> trail;
    Vector3 velocity;
};

} // namespace engine
