/*
 * Stores what the operator sets at the head of a pipeline, and raises an event when that differs
 * from the stored value. Readers of the pipeline pull the value whenever they need it.
 */
#include "ride/values/OperatorInputs.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

void SimpleFloatValueProvider::Describe(engine::Fields<SimpleFloatValueProvider>& fields)
{
    fields.Optional("_inputValue", &SimpleFloatValueProvider::_inputValue);
    fields.Optional("minValue", &SimpleFloatValueProvider::minValue);
    fields.Optional("maxValue", &SimpleFloatValueProvider::maxValue);
}

void SimpleFloatValueProvider::SetInputValue(float value)
{
    // Clamped before the comparison: with a maximum of 1 already set, an input of 5 becomes 1 and
    // raises nothing.
    value = engine::Clamp(value, minValue, maxValue);
    // A NaN equals nothing, itself included, so the comparison alone would let it through.
    if (std::isnan(value) || value == _inputValue)
        return;
    _inputValue = value;
    InputValueChanged.Raise(value);
}

void SimpleBoolValueProvider::Describe(engine::Fields<SimpleBoolValueProvider>& fields)
{
    fields.Optional("_inputValue", &SimpleBoolValueProvider::_inputValue);
}

void SimpleBoolValueProvider::SetInputValue(bool value)
{
    if (value == _inputValue)
        return;
    _inputValue = value;
    InputValueChanged.Raise(value);
}

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
