/*
 * Steers a motor back to the rotation it had at start by turning the angle that remains into a
 * lever value. OnStart records that rotation and the axis to measure, and isParked and
 * calculateParkingValue both compare against them through angleDistance. processValue wraps the
 * base class's handling and starts parking again when a motor that had arrived has drifted off.
 */
#include "ride/parking/ReturnMotorToInitialRotationParkableDecorator.h"

#include "engine/core/Lists.h"
#include "engine/physics/RigidBody.h"
#include "foundation/core/MathfX.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking {

void ReturnMotorToInitialRotationParkableDecorator::Describe(
    engine::Fields<ReturnMotorToInitialRotationParkableDecorator>& fields)
{
    using Self = ReturnMotorToInitialRotationParkableDecorator;
    fields.Inherit<AbstractParkableDecorator>();
    fields.Optional("allowedAngleDeviation", &Self::allowedAngleDeviation);
    fields.Optional("allowedOffsets", &Self::allowedOffsets);
    fields.Optional("axisToCheck", &Self::axisToCheck);
    fields.Optional("parkSpeedFactor", &Self::parkSpeedFactor);
    fields.Optional("speedThreshold", &Self::speedThreshold);
}

engine::Status ReturnMotorToInitialRotationParkableDecorator::Validate() const
{
    if (axisToCheck < 0 || axisToCheck > 2)
        return engine::Fail("axisToCheck must be 0, 1 or 2");
    return AbstractParkableDecorator::Validate();
}

void ReturnMotorToInitialRotationParkableDecorator::OnStart()
{
    castedElementToPark = ElementToPark()->As<MotorRideElement>();
    if (!castedElementToPark)
        return;

    const auto [x, y, z] = castedElementToPark->AxisToRotateAround();
    // The first non-zero component wins, so an axis of (0, 1, 0) gives 1. The configured
    // axisToCheck survives only if all three are zero.
    axisToCheck = x != 0 ? 0 : (y != 0 ? 1 : (z != 0 ? 2 : axisToCheck));
    initialLocalEulers = castedElementToPark->GetTransform().LocalEulerAngles();
    // Offset 0 stands for the start rotation itself. With a list of only 180, a motor back at its
    // start would otherwise not count as parked.
    if (!engine::Contains(allowedOffsets, 0.0f))
        allowedOffsets.push_back(0);
}

float ReturnMotorToInitialRotationParkableDecorator::angleDistance() const
{
    const engine::Vector3 eulers = castedElementToPark->GetTransform().LocalEulerAngles();
    return MathfX::angleDistance(initialLocalEulers[axisToCheck], eulers[axisToCheck]);
}

bool ReturnMotorToInitialRotationParkableDecorator::isParked() const
{
    if (!castedElementToPark)
        return true;
    if (std::abs(castedElementToPark->currentDegreesPerSecond()) >= speedThreshold)
        return false;
    // A physical motor's load may swing through the start rotation while the motor is told to stand.
    const auto* load = castedElementToPark->FindComponent<engine::RigidBody>();
    if (load && engine::Degrees(load->AngularVelocity().Length()) >= speedThreshold)
        return false;

    // The distance loses its sign, so an offset of 90 covers both directions. Both bounds are
    // exclusive: with a deviation of 1, 89.5 passes and 91 does not.
    const float absAngleDistance = std::abs(angleDistance());
    return std::ranges::any_of(allowedOffsets, [&](float offset) {
        return offset - allowedAngleDeviation < absAngleDistance && absAngleDistance < offset + allowedAngleDeviation;
    });
}

float ReturnMotorToInitialRotationParkableDecorator::processValue(float value)
{
    // A motor that was told to stand may still give way to its load by a fraction of a degree, and so leave the ride
    // unparked with nobody to bring it back: a program that waits for parking would wait for ever.
    if (value != 0)
        arrived = false;
    else if (arrived && !IsParking() && !isParked())
        resumePark();
    // Read after a possible resumption and before the base class runs, so that a parking that ends
    // within this call is noticed. If it ends with the lever at 0 the motor has arrived; any other
    // value means that the operator took over.
    const bool wasParking = IsParking();
    const float result = AbstractParkableDecorator::processValue(value);
    if (wasParking && !IsParking())
        arrived = value == 0;
    return result;
}

float ReturnMotorToInitialRotationParkableDecorator::calculateParkingValue()
{
    // This also covers an element that is no motor, for which isParked answers true, so the
    // dereference below always has a motor.
    if (isParked())
        return 0;

    const MotorRideElement& motor = *castedElementToPark;
    const float turn = angleDistance();
    // The angle never counts as less than one time step at full speed, which keeps the value from
    // fading away close to the target. At 90 degrees per second and steps of 0.02 s that floor is
    // 1.8 degrees, or a value of 0.005 with a parkSpeedFactor of 1.
    const float degrees = std::max(std::abs(turn), motor.maxDegreesPerSecond() * motor.timeStep());
    // The axis component brings in its sign: a motor whose axis points the negative way needs the
    // opposite value for the same turn.
    return degrees / 360 * parkSpeedFactor * engine::Sign(turn * motor.AxisToRotateAround()[axisToCheck]);
}

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking
