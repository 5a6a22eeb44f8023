/*
 * Compares the values of ride elements and the speed of a motor with authored limits. Only the
 * test against a threshold is worked out here; the other classes do theirs in the header and just
 * register their fields below.
 */
#include "ride/constraints/ElementConstraints.h"

namespace VLM::Simulations::KLT::RideControl::Constraints {

void ElementAboveValueConstraint::Describe(engine::Fields<ElementAboveValueConstraint>& fields)
{
    using Self = ElementAboveValueConstraint;
    // Adds the inherited description field, without which an authored reason would not be
    // registered.
    fields.Inherit<DescribedConstraint>();
    fields.Optional("abs", &Self::abs);
    fields.Required("element", &Self::element);
    fields.Optional("takeCurrentValueInsteadOfProvidedValue", &Self::takeCurrentValueInsteadOfProvidedValue);
    fields.Optional("threshold", &Self::threshold);
}

bool ElementAboveValueConstraint::Applies()
{
    // A geared motor has no pipeline until it starts.
    auto* pipeline = takeCurrentValueInsteadOfProvidedValue ? nullptr : element->ValueProvider();
    const float value = pipeline ? pipeline->Value() : element->CurrentRelativeValue();
    // The comparison is strict: with a threshold of 0.5, a value of 0.5 does not apply, and -0.7
    // does so only with abs set.
    return (abs ? std::abs(value) : value) > threshold;
}

void RideElementNotAtCertainValueConstraint::Describe(engine::Fields<RideElementNotAtCertainValueConstraint>& fields)
{
    fields.Inherit<DescribedConstraint>();
    fields.Required("rideElement", &RideElementNotAtCertainValueConstraint::rideElement);
    fields.Optional("value", &RideElementNotAtCertainValueConstraint::value);
}

void RideElementNotStandbyConstraint::Describe(engine::Fields<RideElementNotStandbyConstraint>& fields)
{
    fields.Inherit<DescribedConstraint>();
    fields.Required("rideElement", &RideElementNotStandbyConstraint::rideElement);
}

void MotorBelowCertainVelocityConstraint::Describe(engine::Fields<MotorBelowCertainVelocityConstraint>& fields)
{
    // Nothing is inherited here, as this class derives directly from AbstractRideConstraint and
    // its reason is a fixed key.
    fields.Optional("maxDegreesPerSecondToApply", &MotorBelowCertainVelocityConstraint::maxDegreesPerSecondToApply);
    fields.Required("motorToCheck", &MotorBelowCertainVelocityConstraint::motorToCheck);
}

} // namespace VLM::Simulations::KLT::RideControl::Constraints
