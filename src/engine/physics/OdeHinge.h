#pragma once

#include "engine/physics/HingeSettings.h"
#include "engine/physics/OdeBody.h"

#include <optional>

namespace engine {

/// A hinge in the solver, between two bodies that must outlive it.
class OdeHinge {
public:
    /// The frame's rest pose is in the parent's space.
    OdeHinge(OdeBody& child, OdeBody& parent, const HingeFrame& frame);

    /// Degrees, within ±180.
    float Angle() const;
    /// Degrees a second.
    float Rate() const;

    /// How far the two bodies have come apart at the anchor, in metres.
    float Gap() const;
    /// Hangs the child on the parent at an angle, moving with it.
    void Seat(float degrees);

    /// Readies the coming sub-step.
    void Drive(const HingeDrive& drive, double seconds);

    /// The angle that a lock or a narrow window leads to, when the drive has one.
    static std::optional<float> LockTarget(const HingeDrive& drive, float angle);

private:
    void setFrames();
    void driveSpring(const HingeSpring& spring, double angle, double seconds);
    void driveAxis(double velocity, double softness, double maxForce);
    void driveMotor(const HingeMotor& settings);
    void driveStops(const HingeLimits& limits, double angle, double seconds);
    dJointID enable(OdeJoint& helper);

    OdeBody& child;
    OdeBody& parent;
    HingeFrame frame;
    Vector3 childCenter;
    Vector3 parentCenter;
    OdeJoint joint;
    // The hinge's one spare row serves spring and lock. Motor and stops get rows of their own when first used.
    OdeJoint motor;
    OdeJoint stops;
};

} // namespace engine
