#pragma once

#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/values/FloatValueProvider.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

/// A pipeline stage that limits the size of the value while a constraint applies. An input of 0 counts as positive.
class AbstractValueLimitDecorator : public FloatValueDecorator {
public:
    static void Describe(engine::Fields<AbstractValueLimitDecorator>& fields);

    /// The controls ask it why an input has no effect.
    Constraints::AbstractRideConstraint* Constraint() const { return constraint; }

protected:
    float processValue(float value) override;

    virtual float limitedValue(float absoluteValue) const = 0;

private:
    /// Otherwise the limited value keeps the direction that the input had before the constraint applied.
    bool allowDirectionChange = true;
    engine::Ref<Constraints::AbstractRideConstraint> constraint;

    float lastDirection = 1;
};

/// Holds an element back: a turntable only creeps while the restraints are open.
class LimitMaxValueWhenConstraintApplies : public AbstractValueLimitDecorator {
public:
    static void Describe(engine::Fields<LimitMaxValueWhenConstraintApplies>& fields);

protected:
    float limitedValue(float absoluteValue) const override { return std::min(absoluteValue, maxValue); }

private:
    float maxValue = 0.05f;
};

/// Holds an element up: a podium stays clear while the arm is away.
class LimitMinValueWhenConstraintApplies : public AbstractValueLimitDecorator {
public:
    static void Describe(engine::Fields<LimitMinValueWhenConstraintApplies>& fields);

protected:
    float limitedValue(float absoluteValue) const override { return std::max(absoluteValue, minValue); }

private:
    float minValue = 1;
};

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
