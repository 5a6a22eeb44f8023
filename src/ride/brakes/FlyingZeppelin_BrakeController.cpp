/*
 * Makes a hinge's motor follow a share of another motor's target velocity, read afresh in each
 * update and scaled by the element's value.
 */
#include "ride/brakes/FlyingZeppelin_BrakeController.h"

namespace VLM::Simulations::KLT::RideControl {

void FlyingZeppelin_BrakeController::Describe(engine::Fields<FlyingZeppelin_BrakeController>& fields)
{
    fields.Inherit<AbstractControlableRideElement>();
    fields.Required("hingeJoint", &FlyingZeppelin_BrakeController::hingeJoint);
    fields.Required("counterEngine", &FlyingZeppelin_BrakeController::counterEngine);
}

void FlyingZeppelin_BrakeController::OnStart()
{
    jointMotor = hingeJoint->Motor();
}

void FlyingZeppelin_BrakeController::doUpdate()
{
    // A falling target, say 0.4 at a current 0.9, drops the value to 0 before the velocity is
    // computed, so the motor goes off in this same update.
    if (TargetRelativeValue() < CurrentRelativeValue())
        OverrideCurrentRelativeValue(0);
    jointMotor.targetVelocity = engine::Lerp(0, counterEngine->Motor().targetVelocity, CurrentRelativeValue());
    hingeJoint->SetUseMotor(!engine::Approximately(jointMotor.targetVelocity, 0));
    hingeJoint->SetMotor(jointMotor);
}

} // namespace VLM::Simulations::KLT::RideControl
