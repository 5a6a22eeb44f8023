/*
 * Turns the object by axis times speed times elapsed time, so an axis of length 2 doubles the
 * speed.
 */
#include "ride/elements/ContinuousRotation.h"

void ContinuousRotation::Describe(engine::Fields<ContinuousRotation>& fields)
{
    fields.Inherit<SteppedHelper>();
    fields.Optional("axis", &ContinuousRotation::axis);
    fields.Optional("speed", &ContinuousRotation::speed);
}

void ContinuousRotation::doStep()
{
    GetTransform().Rotate(axis * (speed * engine::Time::Delta()));
}
