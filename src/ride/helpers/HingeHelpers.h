#pragma once

#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/elements/AbstractControlableRideElement.h"
#include "ride/rigging/CloneHandlers.h"

/// Gives the motor of the hinge on its object the velocity and the force of another.
class CopyHingeJointMotor : public engine::Component {
public:
    static void Describe(engine::Fields<CopyHingeJointMotor>& fields);
    engine::Status Validate() const override;

protected:
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::HingeJoint> jointToCopy;
};

/// Multiplies the damper of a group of hinges while a constraint applies, so that gondolas settle for boarding.
/// The first hinge's damper at start stands for all.
class DampenHingesWhenMotorStandby : public engine::Component, public IHingeJointListModifier {
public:
    static void Describe(engine::Fields<DampenHingesWhenMotorStandby>& fields);

    /// A hinge that comes after the start gets its damper at the next change.
    void AddHinge(engine::HingeJoint& hinge) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    engine::Ref<rides::AbstractRideConstraint> constraint;
    float dampingFactorWhenMotorsStandby = 10;
    engine::Refs<engine::HingeJoint> hinges;

    float initialDamperValue = 0;
    float lastDampingValue = 0;
};

/// Lets a hinge swing freely while an element is told to move, and stiffens it little by little once it is not.
class ProgressiveDampingWhenElementStandby : public engine::Component {
public:
    static void Describe(engine::Fields<ProgressiveDampingWhenElementStandby>& fields);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::HingeJoint> hingeToControl;
    float maxDamping = 10;
    float maxSpring = 1;
    engine::Ref<rides::AbstractControlableRideElement> rideElement;
    float secondsUntilMax = 10;
};
