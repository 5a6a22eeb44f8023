/*
 * Moves a swing in one of two ways: as a sine about the bottom, or as a turn that carries on in
 * one direction. Each update measures the angle and picks one. The speed measured while swinging
 * starts the turn, and the sine resumes only after enforceAngle has been called near the bottom.
 */
#include "ride/special/Meteor_SinToContinuousHandOver.h"

namespace VLM::Simulations::KLT::RideControl::Custom {
namespace {

constexpr float BottomDegrees = 1;

} // namespace

void Meteor_SinToContinuousHandOver::Describe(engine::Fields<Meteor_SinToContinuousHandOver>& fields)
{
    fields.Inherit<SinMotorRideElement>();
    fields.Required("constraintThatAllowsLoop", &Meteor_SinToContinuousHandOver::constraintThatAllowsLoop);
    fields.Required("jointForMeasuringAngle", &Meteor_SinToContinuousHandOver::jointForMeasuringAngle);
}

void Meteor_SinToContinuousHandOver::doUpdate()
{
    // A change of sign counts as passing the bottom only below 90 degrees: 8 to -5 does, while 179
    // to -179 is the wrap at the top.
    const float angle = jointForMeasuringAngle->Angle();
    // A long frame may carry the arm right past the bottom.
    const bool passedBottom = angle * std::exchange(lastAngle, angle) < 0 && std::abs(angle) < 90;
    const bool maySwing = !constraintThatAllowsLoop->Applies() && std::abs(angle) < MaxAngle();
    if (maySwing && enforcedAngleAfterLoop) {
        swing();
        return;
    }
    // Turning clears this until the arm is back at the bottom. The update that sets it still turns
    // once more, and the next one swings.
    enforcedAngleAfterLoop = maySwing && (std::abs(angle) < BottomDegrees || passedBottom);
    if (enforcedAngleAfterLoop)
        enforceAngle(angle, direction);
    turnOn(angle);
}

void Meteor_SinToContinuousHandOver::swing()
{
    const float lastRotation = swingAngle();
    SinMotorRideElement::doUpdate();
    savedDirection = false;
    if (timeStep() > 0)
        measuredRotationSpeed = (swingAngle() - lastRotation) / timeStep();
}

void Meteor_SinToContinuousHandOver::turnOn(float angle)
{
    // The direction is taken in the first turning update and held until swing() clears the flag.
    if (!std::exchange(savedDirection, true))
        direction = engine::Sign(measuredRotationSpeed);
    const float maxRotationSpeed = MaxAngle() * Speed();
    measuredRotationSpeed = engine::Lerp(measuredRotationSpeed, direction * maxRotationSpeed, timeStep());
    // With direction 1 an angle of 90 reads the key at -90, which is 0.9; with direction -1 it
    // reads the key at 90, which is 1.
    const float factor = loopSpeedCurve.Evaluate(-angle * direction);
    GetTransform().Rotate(AxisToRotateAround() * (factor * measuredRotationSpeed * timeStep()));
}

} // namespace VLM::Simulations::KLT::RideControl::Custom
