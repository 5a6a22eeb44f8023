/*
 * Pulls a value from the stage before and hands it to the subclass's processValue, or passes it on
 * as it is while disabled.
 */
#include "ride/values/FloatValueProvider.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

void FloatValueDecorator::Describe(engine::Fields<FloatValueDecorator>& fields)
{
    fields.Optional("input", &FloatValueDecorator::input);
}

float FloatValueDecorator::Value()
{
    if (!input && missingInput.First())
        engine::Log::Error("Input of {} should not be null?", Name());
    // Read even while this stage is disabled, so that earlier stages that keep state still
    // advance.
    const float value = input ? input->Value() : 0;
    return IsEnabled() ? processValue(value) : value;
}

float FloatValueDecorator::AccelerationIntervalFactor() const
{
    return input ? input->AccelerationIntervalFactor() : 1;
}

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
