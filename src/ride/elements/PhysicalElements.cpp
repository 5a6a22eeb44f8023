/*
 * Hands a ride element's output to physics: one element writes its speed into a hinge's motor, the
 * other turns its value into a local force. The physics component is found or added earlier, so
 * the updates use it without a test.
 */
#include "ride/elements/PhysicalElements.h"

#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"

namespace VLM::Simulations::KLT::RideControl {

engine::Status PhysicalMotorRideElement::Validate() const
{
    if (!FindComponent<engine::HingeJoint>())
        return engine::Fail("needs a HingeJoint on its object");
    return MotorRideElement::Validate();
}

void PhysicalMotorRideElement::onAwake()
{
    hinge = FindComponent<engine::HingeJoint>();
}

void PhysicalMotorRideElement::doUpdate()
{
    // The motor is read, changed and written back whole, so that its other settings, such as
    // freeSpin, survive.
    engine::HingeMotor motor = hinge->Motor();
    motor.targetVelocity = netDegreesPerSecond();
    hinge->SetMotor(motor);
}

void ConstantForceRideElement::Describe(engine::Fields<ConstantForceRideElement>& fields)
{
    fields.Inherit<AbstractControlableRideElement>();
    fields.Optional("localAxis", &ConstantForceRideElement::localAxis);
    fields.Optional("maxForce", &ConstantForceRideElement::maxForce);
}

void ConstantForceRideElement::OnStart()
{
    constantForce = GetObject().Add<engine::ConstantForce>();
}

void ConstantForceRideElement::doUpdate()
{
    // With maxForce at 20, a value of 0.5 gives 10 newtons along a localAxis of length 1; a longer
    // axis scales the force up.
    constantForce->SetLocalForce(localAxis * (CurrentRelativeValue() * maxForce));
}

} // namespace VLM::Simulations::KLT::RideControl
