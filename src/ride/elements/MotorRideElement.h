#pragma once

#include "ride/elements/AbstractControlableRideElement.h"

namespace VLM::Simulations::KLT::RideControl {

/// Turns its object about a local axis, at a speed that follows the element's value.
class MotorRideElement : public AbstractControlableRideElement {
public:
    static void Describe(engine::Fields<MotorRideElement>& fields);
    engine::Status Validate() const override;

    /// The speed at a value of 1.
    float FullRotationsPerMinute() const { return fullRotationsPerMinute; }
    void SetFullRotationsPerMinute(float rotations) { fullRotationsPerMinute = rotations; }
    engine::Vector3 AxisToRotateAround() const { return axisToRotateAround; }

    float maxDegreesPerSecond() const { return fullRotationsPerSecond() * 360; }
    /// Signed, and without the counter-rotation.
    float currentDegreesPerSecond() const { return CurrentRelativeValue() * maxDegreesPerSecond(); }
    /// The same times the axis' first component that is not 0, of y, z and x.
    float currentDirectionalDegreesPerSecond() const;

protected:
    void doUpdate() override;

    float fullRotationsPerSecond() const { return fullRotationsPerMinute / 60; }
    /// The own speed less the counter-rotation.
    float netDegreesPerSecond() const;

private:
    engine::Vector3 axisToRotateAround = engine::Vector3::Up;
    float fullRotationsPerMinute = 60;
    /// A share of this motor's speed, `counterRotateFactor`, is taken off the own.
    engine::Ref<MotorRideElement> counterRotationElement;
    float counterRotateFactor = 0;
};

/// Swings its object like a pendulum. The element's value sets the amplitude, and the beat never changes.
class SinMotorRideElement : public MotorRideElement {
public:
    static void Describe(engine::Fields<SinMotorRideElement>& fields);

    /// The amplitude at a value of 1, in degrees.
    float MaxAngle() const { return maxAngle; }
    /// Radians of phase per second.
    float Speed() const { return speed; }
    /// Sets the phase so that the swing passes `angle`, or comes nearest to it, on its way in `direction`, 1 or -1.
    void enforceAngle(float angle, float direction);

protected:
    void doUpdate() override;

    /// Where the swing stands, in degrees.
    float swingAngle() const { return std::sin(loopProgress) * currentSwingValue * maxAngle; }

private:
    float maxAngle = 92;
    float speed = 0.5f;

    /// Trails the current value by about a second.
    float currentSwingValue = 0;
    float loopProgress = 0;
};

} // namespace VLM::Simulations::KLT::RideControl

/// Gears the motor on its object to another: same pipeline, same smoothing, a multiple of the speed.
class MotorRideElementTransmissionRatio : public engine::Component {
public:
    static void Describe(engine::Fields<MotorRideElementTransmissionRatio>& fields);
    engine::Status Validate() const override;

protected:
    void OnStart() override;

private:
    engine::Ref<rides::MotorRideElement> copyFrom;
    float transmissionRatio = 4;
};
