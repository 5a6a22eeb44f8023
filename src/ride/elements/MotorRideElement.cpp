/*
 * Turns element values into rotation. The plain motor treats its value as a share of full speed
 * and adds a small turn in each step. The swinging motor treats it as an amplitude and writes an
 * absolute angle computed from a running phase. The transmission component moves nothing itself:
 * at start it copies settings from one motor to another, and both then run their own steps.
 */
#include "ride/elements/MotorRideElement.h"

namespace VLM::Simulations::KLT::RideControl {

void MotorRideElement::Describe(engine::Fields<MotorRideElement>& fields)
{
    fields.Inherit<AbstractControlableRideElement>();
    fields.Optional("axisToRotateAround", &MotorRideElement::axisToRotateAround);
    fields.Optional("fullRotationsPerMinute", &MotorRideElement::fullRotationsPerMinute);
    fields.Optional("counterRotationElement", &MotorRideElement::counterRotationElement);
    fields.Optional("counterRotateFactor", &MotorRideElement::counterRotateFactor);
}

engine::Status MotorRideElement::Validate() const
{
    if (counterRotateFactor != 0 && !counterRotationElement)
        return engine::Fail("a counterRotateFactor needs a counterRotationElement");
    return {};
}

float MotorRideElement::currentDirectionalDegreesPerSecond() const
{
    const auto [x, y, z] = axisToRotateAround;
    // Takes one component with its sign: at 360 degrees per second, an axis of (0, -1, 0) gives
    // -360. An axis of zeros gives 0.
    return currentDegreesPerSecond() * (y != 0 ? y : (z != 0 ? z : x));
}

float MotorRideElement::netDegreesPerSecond() const
{
    // Reads the other motor's speed before its own counter-rotation, so two motors may refer to
    // each other without endless recursion. At 360 here, 180 there and a factor of 0.5, the net
    // speed is 270.
    const float counterSpeed = counterRotationElement ? counterRotationElement->currentDegreesPerSecond() : 0;
    return currentDegreesPerSecond() - counterRotateFactor * counterSpeed;
}

void MotorRideElement::doUpdate()
{
    // A motor at rest leaves its transform alone, so that the poses of all that it carries stay valid.
    if (const float degrees = netDegreesPerSecond() * timeStep(); degrees != 0)
        GetTransform().Rotate(axisToRotateAround * degrees);
}

void SinMotorRideElement::Describe(engine::Fields<SinMotorRideElement>& fields)
{
    fields.Inherit<MotorRideElement>();
    fields.Optional("currentSwingValue", &SinMotorRideElement::currentSwingValue);
    fields.Optional("loopProgress", &SinMotorRideElement::loopProgress);
    fields.Optional("maxAngle", &SinMotorRideElement::maxAngle);
    fields.Optional("speed", &SinMotorRideElement::speed);
}

void SinMotorRideElement::enforceAngle(float angle, float direction)
{
    const float amplitude = currentSwingValue * direction * maxAngle;
    // With no amplitude there is no angle to match, and dividing would fail. The clamp keeps asin
    // in its domain: with an amplitude of 46, an angle of 60 lands on the peak at 46.
    const float ratio = amplitude == 0 ? 0 : engine::Clamp(angle / amplitude, -1, 1);
    // Each angle short of the peak is passed twice per swing. For 23 of 46 degrees, direction 1
    // gives a phase of pi/6, where the sine rises, and -1 gives 5 pi/6, where it falls.
    loopProgress = std::asin(ratio) + (direction < 0 ? engine::Pi : 0);
}

void SinMotorRideElement::doUpdate()
{
    // Closes a share of the gap equal to the step in seconds: a step of 0.02 covers 2 percent of
    // it. This comes on top of the smoothing in the base class.
    currentSwingValue = engine::Lerp(currentSwingValue, CurrentRelativeValue(), timeStep());
    // Wrapped, or after some hours a float could no longer resolve one step.
    loopProgress = std::fmod(loopProgress + timeStep() * speed, 2 * engine::Pi);
    // Overwrites the local rotation instead of adding to it, so no error builds up, but a turn
    // made by anything else is lost. The rotations per minute and the counter-rotation play no
    // part here.
    GetTransform().SetLocalEulerAngles(AxisToRotateAround() * swingAngle());
}

} // namespace VLM::Simulations::KLT::RideControl

void MotorRideElementTransmissionRatio::Describe(engine::Fields<MotorRideElementTransmissionRatio>& fields)
{
    fields.Required("copyFrom", &MotorRideElementTransmissionRatio::copyFrom);
    fields.Optional("transmissionRatio", &MotorRideElementTransmissionRatio::transmissionRatio);
}

engine::Status MotorRideElementTransmissionRatio::Validate() const
{
    // OnStart dereferences the motor without a check.
    if (!FindComponent<rides::MotorRideElement>())
        return engine::Fail("needs a MotorRideElement on its object");
    return {};
}

void MotorRideElementTransmissionRatio::OnStart()
{
    auto& myMotor = *FindComponent<rides::MotorRideElement>();
    // Copied once, so later changes to the source's provider, stretch or speed do not carry over.
    // If the source is geared itself, its own OnStart must have run before this one.
    myMotor.SetValueProvider(copyFrom->ValueProvider());
    myMotor.SetTimeStretch(copyFrom->TimeStretch());
    // At a ratio of 4, a source with 10 rotations per minute gives 40. A negative ratio reverses
    // the direction.
    myMotor.SetFullRotationsPerMinute(copyFrom->FullRotationsPerMinute() * transmissionRatio);
}
