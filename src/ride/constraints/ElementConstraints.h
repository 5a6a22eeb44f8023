#pragma once

#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/elements/MotorRideElement.h"

namespace VLM::Simulations::KLT::RideControl::Constraints {

/// Applies while an element's value is above a threshold.
class ElementAboveValueConstraint : public DescribedConstraint {
public:
    static void Describe(engine::Fields<ElementAboveValueConstraint>& fields);

    bool Applies() override;
    GUI::RideElementGUISpecification* CausingElement() override { return specBeside(element); }

private:
    bool abs = false;
    engine::Ref<AbstractControlableRideElement> element;
    /// Otherwise the element's whole pipeline is read, which then must not depend on this constraint.
    bool takeCurrentValueInsteadOfProvidedValue = false;
    float threshold = 0;
};

/// Applies until an element has come to a given value.
class RideElementNotAtCertainValueConstraint : public DescribedConstraint {
public:
    static void Describe(engine::Fields<RideElementNotAtCertainValueConstraint>& fields);
    RideElementNotAtCertainValueConstraint() : DescribedConstraint("ride_element_not_at_fullspeed") {}

    bool Applies() override { return !engine::Approximately(rideElement->CurrentRelativeValue(), value); }
    GUI::RideElementGUISpecification* CausingElement() override { return specBeside(rideElement); }

private:
    engine::Ref<AbstractControlableRideElement> rideElement;
    float value = 1;
};

/// Applies until an element has come to rest at 0.
class RideElementNotStandbyConstraint : public DescribedConstraint {
public:
    static void Describe(engine::Fields<RideElementNotStandbyConstraint>& fields);
    RideElementNotStandbyConstraint() : DescribedConstraint("ride_element_standby") {}

    bool Applies() override { return !engine::Approximately(rideElement->CurrentRelativeValue(), 0); }
    GUI::RideElementGUISpecification* CausingElement() override { return specBeside(rideElement); }

private:
    engine::Ref<AbstractControlableRideElement> rideElement;
};

/// Applies while a motor turns slowly or not at all.
class MotorBelowCertainVelocityConstraint : public AbstractRideConstraint {
public:
    static void Describe(engine::Fields<MotorBelowCertainVelocityConstraint>& fields);

    bool Applies() override { return std::abs(motorToCheck->currentDegreesPerSecond()) < maxDegreesPerSecondToApply; }
    std::string_view Description() const override { return "motor_below_certain_velocity"; }
    GUI::RideElementGUISpecification* CausingElement() override { return specBeside(motorToCheck); }

private:
    float maxDegreesPerSecondToApply = 3;
    engine::Ref<MotorRideElement> motorToCheck;
};

} // namespace VLM::Simulations::KLT::RideControl::Constraints
