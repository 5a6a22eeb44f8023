#pragma once

#include "engine/physics/HingeSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class SimulatedHinge;

/// Hangs the RigidBody on its object from a carrier: `connectedTo`, or else the parent. The game may move the carrier
/// in any way, and the body swings with it. A carrier that itself has a simulated body also feels the weight.
///
///     HingeJoint { anchor = { 0, 2, 0 }, axis = { 0, 0, 1 }, spring = { damper = 40 } }
///
/// Carrier and angle zero are taken when the joint is enabled; a new parent changes neither. Only a joint that has
/// swung, and was left alone while it was off, goes on with the old ones.
/// Without a simulated body the joint moves nothing, and measures how the game has turned its object.
/// Settings take effect with the next physics step, and those that are not numbers are refused and logged.
class HingeJoint : public Component {
public:
    static void Describe(Fields<HingeJoint>& fields);
    Status Validate() const override;
    HingeJoint();
    ~HingeJoint() override;

    /// Degrees within ±180, positive as Quaternion::AngleAxis turns about the axis.
    float Angle() const;

    const HingeSpring& Spring() const { return spring; }
    void SetSpring(const HingeSpring& value);
    const HingeMotor& Motor() const { return motor; }
    void SetMotor(const HingeMotor& value);
    bool UsesMotor() const { return useMotor; }
    void SetUseMotor(bool on) { useMotor = on; }
    const HingeLimits& Limits() const { return limits; }
    void SetLimits(const HingeLimits& value);
    bool UsesLimits() const { return useLimits; }
    void SetUseLimits(bool on) { useLimits = on; }

    HingeDrive Drive() const { return {spring, motor, limits, useMotor, useLimits}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool accepts(bool usable) const;

    Ref<Transform> connectedTo;
    /// Both in the object's space.
    Vector3 anchor;
    Vector3 axis = Vector3::Right;
    HingeSpring spring;
    HingeMotor motor;
    HingeLimits limits;
    bool useMotor = false;
    bool useLimits = false;

    std::unique_ptr<SimulatedHinge> simulated;
    mutable Once badValue;
};

} // namespace engine
