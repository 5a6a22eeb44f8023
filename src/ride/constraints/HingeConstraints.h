#pragma once

#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/rigging/CloneHandlers.h"

namespace engine {
class RigidBody;
}

namespace VLM::Simulations::KLT::RideControl::Constraints {

/// Watches a hinge and the body on its object. Without either it never applies.
class HingeConstraint : public DescribedConstraint {
public:
    static void Describe(engine::Fields<HingeConstraint>& fields);

protected:
    void OnStart() override;

    /// In degrees.
    float allowedDeviation = 2;
    engine::Ref<engine::HingeJoint> hingeToCheck;

    engine::Ref<engine::RigidBody> hingeRigid;
};

/// Applies while a hinge swings, or rests away from an angle on either side of its zero.
class HingeJointAngleInBoundsConstraint : public HingeConstraint {
public:
    static void Describe(engine::Fields<HingeJointAngleInBoundsConstraint>& fields);

    bool Applies() override;

private:
    /// In radians per second.
    float angularVelocityAllowed = 0.01f;
    float angleToCheck = 0;
    bool justCheckVelocity = false;
};

/// Applies while a hinge swings, or rests away from its local rotation at start.
class HingeJointNotInInitialPositionConstraint : public HingeConstraint {
public:
    bool Applies() override;

protected:
    void OnStart() override;

private:
    engine::Quaternion initialRotation;
};

/// Applies while a body turns faster, or slower, than a threshold; never without a body.
class RigidAngularConstraint : public DescribedConstraint {
public:
    enum class COMPARISION { GREATER, LESS };

    static void Describe(engine::Fields<RigidAngularConstraint>& fields);

    bool Applies() override;

private:
    COMPARISION comparer = COMPARISION::GREATER;
    engine::Ref<engine::RigidBody> rigidToCheck;
    /// In radians per second.
    float threshold = 0;
};

} // namespace VLM::Simulations::KLT::RideControl::Constraints

/// Applies while every one of its hinges stands near one angle, and so with none.
class AllDampenedHingesInitialValue : public rides::DescribedConstraint, public IHingeJointListModifier {
public:
    static void Describe(engine::Fields<AllDampenedHingesInitialValue>& fields);

    bool Applies() override;
    void AddHinge(engine::HingeJoint& hinge) override;

private:
    /// Both in degrees.
    float initialAngle = 0;
    float allowedDeviation = 0;
    engine::Refs<engine::HingeJoint> jointsToCheck;
};
