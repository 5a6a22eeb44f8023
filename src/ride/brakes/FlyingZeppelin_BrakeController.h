#pragma once

#include "engine/physics/HingeJoint.h"
#include "ride/elements/AbstractControlableRideElement.h"

namespace VLM::Simulations::KLT::RideControl {

/// Brakes a cabin by driving its hinge along with the motor of the arm that carries it. It engages smoothly, and lets
/// go at once.
class FlyingZeppelin_BrakeController : public AbstractControlableRideElement {
public:
    static void Describe(engine::Fields<FlyingZeppelin_BrakeController>& fields);

protected:
    void OnStart() override;
    void doUpdate() override;

private:
    engine::Ref<engine::HingeJoint> hingeJoint;
    engine::Ref<engine::HingeJoint> counterEngine;

    engine::HingeMotor jointMotor;
};

} // namespace VLM::Simulations::KLT::RideControl
