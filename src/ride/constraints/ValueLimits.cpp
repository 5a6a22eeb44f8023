/*
 * Splits a value into direction and size, and limits the size while a constraint applies. The base
 * class handles the constraint and the sign, and its subclasses supply just the limit for a size
 * that is never negative.
 */
#include "ride/constraints/ValueLimits.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

void AbstractValueLimitDecorator::Describe(engine::Fields<AbstractValueLimitDecorator>& fields)
{
    fields.Inherit<FloatValueDecorator>();
    fields.Optional("allowDirectionChange", &AbstractValueLimitDecorator::allowDirectionChange);
    fields.Required("constraint", &AbstractValueLimitDecorator::constraint);
}

float AbstractValueLimitDecorator::processValue(float value)
{
    // With a maxValue of 0.05, an input of -0.4 becomes -0.05. If direction changes are not
    // allowed and the last free input was positive, it becomes 0.05.
    if (constraint->Applies())
        return (allowDirectionChange ? engine::Sign(value) : lastDirection) * limitedValue(std::abs(value));
    // Updated only while the value is free, so the direction stays frozen for as long as the
    // constraint applies.
    lastDirection = engine::Sign(value);
    return value;
}

void LimitMaxValueWhenConstraintApplies::Describe(engine::Fields<LimitMaxValueWhenConstraintApplies>& fields)
{
    fields.Inherit<AbstractValueLimitDecorator>();
    fields.Optional("maxValue", &LimitMaxValueWhenConstraintApplies::maxValue);
}

void LimitMinValueWhenConstraintApplies::Describe(engine::Fields<LimitMinValueWhenConstraintApplies>& fields)
{
    fields.Inherit<AbstractValueLimitDecorator>();
    fields.Optional("minValue", &LimitMinValueWhenConstraintApplies::minValue);
}

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
