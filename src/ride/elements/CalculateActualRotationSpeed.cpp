/*
 * Derives a turning speed from how far one local Euler angle has moved since the last measurement.
 * The flag inFixedUpdate chooses which of the two engine hooks measures, so oldRotation is taken
 * once per interval.
 */
#include "ride/elements/CalculateActualRotationSpeed.h"

void CalculateActualRotationSpeed::Describe(engine::Fields<CalculateActualRotationSpeed>& fields)
{
    fields.Optional("axis", &CalculateActualRotationSpeed::axis);
    fields.Optional("rotatingTransform", &CalculateActualRotationSpeed::rotatingTransform);
    fields.Optional("inFixedUpdate", &CalculateActualRotationSpeed::inFixedUpdate);
}

void CalculateActualRotationSpeed::OnPhysicsStep()
{
    if (inFixedUpdate)
        measure();
}

void CalculateActualRotationSpeed::OnLateFrame()
{
    if (!inFixedUpdate)
        measure();
}

void CalculateActualRotationSpeed::measure()
{
    const engine::Transform& watched = rotatingTransform ? *rotatingTransform : GetTransform();
    const float currentRotation = watched.LocalEulerAngles()[static_cast<int>(axis)];
    // Guards the division when no time has passed. A turn of 20 degrees in 0.1 seconds is 200
    // degrees per second and reads as 2.
    if (const float step = engine::Time::Delta(); step > 0)
        speed = engine::DeltaAngle(oldRotation, currentRotation) / step / 100;
    // Stored even when no time has passed, so a turn made during a pause does not count in the
    // next reading.
    oldRotation = currentRotation;
}
