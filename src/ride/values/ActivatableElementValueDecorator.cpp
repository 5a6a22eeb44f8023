/*
 * Holds the on/off state that decides whether a pipeline's value or a fixed substitute goes
 * through.
 */
#include "ride/values/ActivatableElementValueDecorator.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

void ActivatableElementValueDecorator::Describe(engine::Fields<ActivatableElementValueDecorator>& fields)
{
    fields.Inherit<FloatValueDecorator>();
    fields.Optional("turnedOffValue", &ActivatableElementValueDecorator::turnedOffValue);
    fields.Optional("turnedOn", &ActivatableElementValueDecorator::turnedOn);
}

void ActivatableElementValueDecorator::turn(bool on)
{
    // Stored before the event, so a listener that asks IsTurnedOn() gets the new state.
    turnedOn = on;
    OnChangedState.Raise(on);
}

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
