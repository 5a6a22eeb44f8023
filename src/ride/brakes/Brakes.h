#pragma once

#include "engine/physics/HingeSettings.h"
#include "ride/elements/AbstractControlableRideElement.h"
#include "ride/rigging/CloneHandlers.h"

class DampenHingesWhenMotorStandby;

namespace engine {
class RigidBody;
}

namespace VLM::Simulations::KLT::RideControl::Brakes {

/// Brakes free hinges by raising their damper with the element's value. The first hinge's damper and mass at start
/// are what all return to.
class BrakeRideElement : public AbstractControlableRideElement, public IHingeJointListModifier {
public:
    static void Describe(engine::Fields<BrakeRideElement>& fields);

    void AddHinge(engine::HingeJoint& hinge) override;

protected:
    void OnStart() override;
    void doUpdate() override;

    /// Has the last word on the spring, after the damper has been set.
    virtual engine::HingeSpring adjustSpring(engine::HingeSpring spring) { return spring; }

    engine::Refs<engine::HingeJoint> targetHingeJoints;

private:
    bool leavesHingesToStandbyDamper();
    void switchGravity(engine::RigidBody& body);

    /// With the default, any value above 0 holds the hinges.
    float dampingWhenBrakeOn = engine::LargestFloat;
    /// Takes the weight off the hinges at a value of exactly 1. The next two only count together with it.
    bool deactivateGravityWhenBreakOn = false;
    bool reduceMassWhenBreakOn = false;
    bool useCenterOfMass = true;
    /// Has the hinges while the brake is fully released.
    engine::Ref<DampenHingesWhenMotorStandby> standbyDamper;

    /// By the bodies' instance ids.
    std::map<int, engine::Vector3> centerOfMasses;
    float initialDamping = 0;
    float initialMass = 1;
    bool wasBraking = false;
};

/// Also stiffens the hinges' springs, which pulls them to their target angles.
class SpringBrakeRideElement : public BrakeRideElement {
public:
    static void Describe(engine::Fields<SpringBrakeRideElement>& fields);

protected:
    engine::HingeSpring adjustSpring(engine::HingeSpring spring) override;

private:
    float initialSpring = 0;
    float springWhenBrakeOn = 100;
};

/// Also locks the hinges where they are, by closing their limits.
class LimitBrakeRideElement : public BrakeRideElement {
public:
    static void Describe(engine::Fields<LimitBrakeRideElement>& fields);

protected:
    void doUpdate() override;

    virtual void applyBreak(engine::HingeJoint& hinge);
    virtual void unApplyBreak(engine::HingeJoint& hinge);
    virtual bool shouldActivateLimits() const { return CurrentRelativeValue() > thresholdToActviate; }
    virtual float getLockAngle(const engine::HingeJoint& hinge);
    virtual void continuousUpdateAfterAddedLimits() {}

    /// Locks the hinge anew when it is more than a degree from the angle.
    void relockIfAway(engine::HingeJoint& hinge, float angle);

    bool addedLimit = false;

private:
    /// Between the two the lock grabs and slips in turns, as a brake does that has not yet closed.
    float thresholdToActviate = 0.5f;
    float thresholdToDeactivate = 0.8f;
};

/// Remembers where it locked each hinge, and leads one back that has been pushed away.
class CurrentPositionLimitBrakeRideElement : public LimitBrakeRideElement {
public:
    static void Describe(engine::Fields<CurrentPositionLimitBrakeRideElement>& fields);

protected:
    void applyBreak(engine::HingeJoint& hinge) override;
    float getLockAngle(const engine::HingeJoint& hinge) override;
    void continuousUpdateAfterAddedLimits() override;

private:
    /// Degrees a second.
    float lockSpeed = 100;

    /// By the hinges' instance ids.
    std::map<int, float> lockAngles;
};

/// Leads all its hinges to one angle. Each lock begins a new glide, for all of them from the first hinge's angle.
class ZeroPositionLimitBrakeRideElement : public LimitBrakeRideElement {
public:
    static void Describe(engine::Fields<ZeroPositionLimitBrakeRideElement>& fields);

protected:
    void unApplyBreak(engine::HingeJoint& hinge) override;
    float getLockAngle(const engine::HingeJoint& hinge) override;
    void continuousUpdateAfterAddedLimits() override;

private:
    float lockAngle = 0;
    /// The seconds that the glide takes.
    float lockSpeed = 100;

    float startAngle = 0;
    std::optional<double> startedLock;
};

} // namespace VLM::Simulations::KLT::RideControl::Brakes
