/*
 * Adds pointer movement to two target rotations, yaw for the character and pitch for the camera,
 * and then turns the transforms towards them. Reset has to come before the first Turn, and again
 * after other code has rotated either transform, or Turn pulls them back to the old targets.
 */
#include "engine/rigs/FirstPersonLook.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

void FirstPersonLook::Describe(Fields<FirstPersonLook>& fields)
{
    fields.Optional("sensitivity", &FirstPersonLook::sensitivity);
    fields.Optional("clampPitch", &FirstPersonLook::clampPitch);
    fields.Optional("minPitch", &FirstPersonLook::minPitch);
    fields.Optional("maxPitch", &FirstPersonLook::maxPitch);
    fields.Optional("smooth", &FirstPersonLook::smooth);
    fields.Optional("smoothRate", &FirstPersonLook::smoothRate);
}

void FirstPersonLook::Reset(const Transform& character, const Transform& camera)
{
    characterTarget = character.LocalRotation();
    cameraTarget = camera.LocalRotation();
}

void FirstPersonLook::Turn(Transform& character, Transform& camera)
{
    const Input& input = Use<Input>();
    const float yaw = input.Axis("Mouse X") * sensitivity.x;
    float pitch = -input.Axis("Mouse Y") * sensitivity.y;
    if (clampPitch) {
        // Euler angles would fold at the very limits.
        const float present = DeltaAngle(0, 2 * Degrees(std::atan2(cameraTarget.x, cameraTarget.w)));
        // Limits the step, not the angle: at a pitch of 80 with a maximum of 90, a step of 15
        // becomes 10.
        pitch = Clamp(present + pitch, minPitch, maxPitch) - present;
    }
    characterTarget = (characterTarget * Quaternion::Euler(0, yaw, 0)).Normalized();
    cameraTarget = (cameraTarget * Quaternion::Euler(pitch, 0, 0)).Normalized();

    // At a rate of 5, a frame of 0.02 seconds makes up a tenth of what remains.
    const float share = smooth ? smoothRate * Time::Delta() : 1;
    character.SetLocalRotation(Slerp(character.LocalRotation(), characterTarget, share));
    camera.SetLocalRotation(Slerp(camera.LocalRotation(), cameraTarget, share));
}

} // namespace engine
