/*
 * Runs the step shared by the controllable elements: read the pipeline, ease the current value
 * towards it, then let doUpdate move something. The engine calls both the frame and the physics
 * hook, and inFixedUpdate lets just one of them through. The same flag selects the step length, so
 * the smoothing matches the rate of the calls.
 */
#include "ride/elements/AbstractControlableRideElement.h"

namespace VLM::Simulations::KLT::RideControl {

void AbstractControlableRideElement::Describe(engine::Fields<AbstractControlableRideElement>& fields)
{
    fields.Optional("distanceWeightExponent", &AbstractControlableRideElement::distanceWeightExponent);
    fields.Optional("inFixedUpdate", &AbstractControlableRideElement::inFixedUpdate);
    fields.Optional("timeStretch", &AbstractControlableRideElement::timeStretch);
    fields.Optional("valueProvider", &AbstractControlableRideElement::valueProvider);
}

void AbstractControlableRideElement::OnFrame()
{
    if (!inFixedUpdate)
        updateStep();
}

void AbstractControlableRideElement::OnPhysicsStep()
{
    if (inFixedUpdate)
        updateStep();
}

void AbstractControlableRideElement::updateStep()
{
    if (valueProvider) {
        targetRelativeValue = valueProvider->Value();
        const float distance = std::abs(targetRelativeValue - currentRelativeValue);
        // Worked out again in each step from the distance left. With a timeStretch of 2, an
        // exponent of 1 and an interval factor of 1, a distance of 0.5 gives 1 second. An exponent
        // of 0 makes the time independent of the distance.
        const float smoothTime =
            timeStretch * std::pow(distance, distanceWeightExponent) * valueProvider->AccelerationIntervalFactor();
        currentRelativeValue =
            engine::SmoothDamp(currentRelativeValue, targetRelativeValue, _dampVelocity, smoothTime, timeStep());
    }
    // Runs without a provider too, so a value set by OverrideCurrentRelativeValue still drives the
    // motion.
    doUpdate();
}

} // namespace VLM::Simulations::KLT::RideControl
