/*
 * Judges hinges and bodies by their turning speed and their angle. HingeConstraint fetches the
 * body once in OnStart, and the Applies of its subclasses return false as long as there is none.
 * Speed is the length of the angular velocity, so the direction of turning does not count.
 * AllDampenedHingesInitialValue looks at angles alone and ignores speed.
 */
#include "ride/constraints/HingeConstraints.h"

#include "engine/core/Living.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace VLM::Simulations::KLT::RideControl::Constraints {

void HingeConstraint::Describe(engine::Fields<HingeConstraint>& fields)
{
    fields.Inherit<DescribedConstraint>();
    fields.Optional("allowedDeviation", &HingeConstraint::allowedDeviation);
    fields.Optional("hingeToCheck", &HingeConstraint::hingeToCheck);
}

void HingeConstraint::OnStart()
{
    if (hingeToCheck)
        hingeRigid = hingeToCheck->FindComponent<engine::RigidBody>();
}

void HingeJointAngleInBoundsConstraint::Describe(engine::Fields<HingeJointAngleInBoundsConstraint>& fields)
{
    fields.Inherit<HingeConstraint>();
    fields.Optional("angularVelocityAllowed", &HingeJointAngleInBoundsConstraint::angularVelocityAllowed);
    fields.Optional("angleToCheck", &HingeJointAngleInBoundsConstraint::angleToCheck);
    fields.Optional("justCheckVelocity", &HingeJointAngleInBoundsConstraint::justCheckVelocity);
}

bool HingeJointAngleInBoundsConstraint::Applies()
{
    if (!hingeRigid)
        return false;
    // Speed comes first, because a swinging hinge applies even while it passes through the right
    // angle.
    if (hingeRigid->AngularVelocity().Length() >= angularVelocityAllowed)
        return true;
    const float angle = std::abs(hingeToCheck->Angle());
    // The limits themselves count as outside: with an angle of 30 and a deviation of 2, a resting
    // hinge is accepted between 28 and 32, and at -31 too, as its sign is dropped.
    return !justCheckVelocity && (angle >= angleToCheck + allowedDeviation || angle <= angleToCheck - allowedDeviation);
}

void HingeJointNotInInitialPositionConstraint::OnStart()
{
    // The base has to run first, since it sets the hingeRigid that is read next.
    HingeConstraint::OnStart();
    // The rotation at this moment becomes the reference, so the hinge must already be in its
    // initial position.
    if (hingeRigid)
        initialRotation = hingeRigid->GetTransform().LocalRotation();
}

bool HingeJointNotInInitialPositionConstraint::Applies()
{
    constexpr float RestingRadiansPerSecond = 0.01f;
    if (!hingeRigid)
        return false;
    return hingeRigid->AngularVelocity().Length() >= RestingRadiansPerSecond ||
           engine::Angle(hingeRigid->GetTransform().LocalRotation(), initialRotation) >= allowedDeviation;
}

void RigidAngularConstraint::Describe(engine::Fields<RigidAngularConstraint>& fields)
{
    fields.Inherit<DescribedConstraint>();
    fields.Optional("comparer", &RigidAngularConstraint::comparer);
    fields.Optional("rigidToCheck", &RigidAngularConstraint::rigidToCheck);
    fields.Optional("threshold", &RigidAngularConstraint::threshold);
}

bool RigidAngularConstraint::Applies()
{
    if (!rigidToCheck)
        return false;
    const float speed = rigidToCheck->AngularVelocity().Length();
    // Both comparisons are strict, so a speed equal to the threshold applies in neither mode, and
    // LESS with a threshold of 0 never does.
    return comparer == COMPARISION::LESS ? speed < threshold : speed > threshold;
}

} // namespace VLM::Simulations::KLT::RideControl::Constraints

void AllDampenedHingesInitialValue::Describe(engine::Fields<AllDampenedHingesInitialValue>& fields)
{
    fields.Inherit<DescribedConstraint>();
    fields.Optional("initialAngle", &AllDampenedHingesInitialValue::initialAngle);
    fields.Optional("allowedDeviation", &AllDampenedHingesInitialValue::allowedDeviation);
    fields.Optional("jointsToCheck", &AllDampenedHingesInitialValue::jointsToCheck);
}

bool AllDampenedHingesInitialValue::Applies()
{
    return std::ranges::all_of(engine::Living(jointsToCheck), [this](const engine::HingeJoint& hinge) {
        // Here the sign counts and the limits are included: with an initial angle of 10 and a
        // deviation of 2, angles from 8 to 12 pass and -10 does not.
        return std::abs(hinge.Angle() - initialAngle) <= allowedDeviation;
    });
}

void AllDampenedHingesInitialValue::AddHinge(engine::HingeJoint& hinge)
{
    // A hinge added twice is merely tested twice, which leaves the result the same.
    jointsToCheck.push_back(hinge);
}
