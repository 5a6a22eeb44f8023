#pragma once

#include "ride/elements/MotorRideElement.h"

namespace engine {
class ConstantForce;
class HingeJoint;
} // namespace engine

namespace VLM::Simulations::KLT::RideControl {

/// Sets the speed of the motor in the hinge on its object, and leaves the turning to physics. A motor too weak for its
/// load has to swing it up.
class PhysicalMotorRideElement : public MotorRideElement {
public:
    engine::Status Validate() const override;

protected:
    void onAwake() override;
    void doUpdate() override;

private:
    engine::Ref<engine::HingeJoint> hinge;
};

/// Pushes the body on its object, with a force that follows the element's value.
class ConstantForceRideElement : public AbstractControlableRideElement {
public:
    static void Describe(engine::Fields<ConstantForceRideElement>& fields);

protected:
    void OnStart() override;
    void doUpdate() override;

private:
    engine::Vector3 localAxis;
    /// In newtons, at a value of 1.
    float maxForce = 20;

    engine::Ref<engine::ConstantForce> constantForce;
};

} // namespace VLM::Simulations::KLT::RideControl
