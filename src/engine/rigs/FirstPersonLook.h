#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Turns a character about its vertical axis, and pitches its camera, by the axes "Mouse X" and "Mouse Y".
/// Keep one as a field of a walking controller. It leaves the pointer free.
class FirstPersonLook {
public:
    static void Describe(Fields<FirstPersonLook>& fields);

    /// Goes on from the local rotations that the two have now.
    void Reset(const Transform& character, const Transform& camera);
    /// Once in each frame in which the view may turn.
    void Turn(Transform& character, Transform& camera);

private:
    /// Degrees for each unit of the horizontal and the vertical axis.
    Vector2 sensitivity{2, 2};
    bool clampPitch = true;
    /// Degrees; positive looks down.
    float minPitch = -90;
    float maxPitch = 90;
    bool smooth = false;
    /// The share of the remaining turn that a second would make up.
    float smoothRate = 5;

    Quaternion characterTarget;
    Quaternion cameraTarget;
};

} // namespace engine
