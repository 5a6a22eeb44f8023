/*
 * Adjusts hinges from outside: it copies a motor, scales the dampers of a group while a constraint
 * applies, or stiffens one hinge while its element rests. Each component reads a hinge's whole
 * motor or spring, changes some fields and writes it back, so the fields it doesn't touch survive.
 */
#include "ride/helpers/HingeHelpers.h"

#include "engine/core/Living.h"
#include "engine/physics/HingeJoint.h"

void CopyHingeJointMotor::Describe(engine::Fields<CopyHingeJointMotor>& fields)
{
    fields.Required("jointToCopy", &CopyHingeJointMotor::jointToCopy);
}

engine::Status CopyHingeJointMotor::Validate() const
{
    if (!FindComponent<engine::HingeJoint>())
        return engine::Fail("needs a HingeJoint on its object");
    return {};
}

void CopyHingeJointMotor::OnPhysicsStep()
{
    engine::HingeJoint& myJoint = *FindComponent<engine::HingeJoint>();
    engine::HingeMotor motor = jointToCopy->Motor();
    // This joint's own freeSpin has to be taken over before SetMotor replaces its motor.
    motor.freeSpin = myJoint.Motor().freeSpin;
    myJoint.SetMotor(motor);
}

void DampenHingesWhenMotorStandby::Describe(engine::Fields<DampenHingesWhenMotorStandby>& fields)
{
    fields.Required("constraint", &DampenHingesWhenMotorStandby::constraint);
    fields.Optional("dampingFactorWhenMotorsStandby", &DampenHingesWhenMotorStandby::dampingFactorWhenMotorsStandby);
    fields.Optional("hinges", &DampenHingesWhenMotorStandby::hinges);
}

void DampenHingesWhenMotorStandby::AddHinge(engine::HingeJoint& hinge)
{
    hinges.emplace_back(hinge);
}

// Physics steps skip a damper equal to the last one, so forgetting it makes the next step write
// the dampers again, unless the one due is 0.
void DampenHingesWhenMotorStandby::OnEnable()
{
    // A brake has had the hinges in the meantime.
    lastDampingValue = 0;
}

void DampenHingesWhenMotorStandby::OnStart()
{
    // Null entries go first, so that front() is a hinge that can be read.
    std::erase(hinges, nullptr);
    if (!hinges.empty())
        initialDamperValue = hinges.front()->Spring().damper;
}

void DampenHingesWhenMotorStandby::OnPhysicsStep()
{
    // A starting damper of 2 and a factor of 10 give 20 while the constraint applies and 2
    // otherwise.
    const float damper = initialDamperValue * (constraint->Applies() ? dampingFactorWhenMotorsStandby : 1);
    // The exchange stores the new damper and returns the old one, so the springs are written only
    // on a change.
    if (std::exchange(lastDampingValue, damper) == damper)
        return;
    for (engine::HingeJoint& hinge : engine::Living(hinges)) {
        engine::HingeSpring spring = hinge.Spring();
        spring.damper = damper;
        hinge.SetSpring(spring);
    }
}

void ProgressiveDampingWhenElementStandby::Describe(engine::Fields<ProgressiveDampingWhenElementStandby>& fields)
{
    fields.Required("hingeToControl", &ProgressiveDampingWhenElementStandby::hingeToControl);
    fields.Optional("maxDamping", &ProgressiveDampingWhenElementStandby::maxDamping);
    fields.Optional("maxSpring", &ProgressiveDampingWhenElementStandby::maxSpring);
    fields.Required("rideElement", &ProgressiveDampingWhenElementStandby::rideElement);
    fields.Optional("secondsUntilMax", &ProgressiveDampingWhenElementStandby::secondsUntilMax);
}

void ProgressiveDampingWhenElementStandby::OnFrame()
{
    // The target decides, not the current value, so stiffening begins as soon as the element is
    // told to stop, even if it still moves.
    const bool standby = rideElement->TargetRelativeValue() == 0;
    // With 10 seconds and a frame of 0.02 seconds the share is 0.002, which adds 0.02 to the
    // damper when maxDamping is 10. A time of 0 or less gives the full amount in one frame and
    // avoids a division by zero.
    const float share = secondsUntilMax > 0 ? engine::Time::Delta() / secondsUntilMax : 1;
    engine::HingeSpring spring = hingeToControl->Spring();
    // The hinge's own spring holds the progress, so there is no timer to reset; a nonzero target
    // drops both values to 0 at once.
    spring.damper = standby ? std::min(maxDamping, spring.damper + share * maxDamping) : 0;
    spring.stiffness = standby ? std::min(maxSpring, spring.stiffness + share * maxSpring) : 0;
    hingeToControl->SetSpring(spring);
}
