/*
 * Holds a hinge's settings, and on enabling turns its place in the scene into a SimulatedHinge
 * that Dynamics steps. The setters only check and store, and Drive() hands out the stored settings
 * together. Disabling suspends the simulated hinge but keeps it, so that a later enabling can go
 * on with it.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/Dynamics.h"
#include "engine/physics/SimulatedHinge.h"

namespace engine {
namespace {

// Stiffness, damper and force may be infinite.
bool isUsable(const HingeSpring& spring)
{
    // An infinite stiffness or damper is cut to the largest float when the hinge is driven, but an
    // infinite target angle would leave no remainder to turn by.
    return !std::isnan(spring.stiffness) && !std::isnan(spring.damper) && std::isfinite(spring.targetAngle);
}

bool isUsable(const HingeMotor& motor)
{
    return std::isfinite(motor.targetVelocity) && !std::isnan(motor.force);
}

bool isUsable(const HingeLimits& limits)
{
    // The difference is finite only if both ends are, and this also refuses a window too wide for
    // a float, such as -3e38 to 3e38.
    return std::isfinite(limits.max - limits.min);
}

} // namespace

void HingeSpring::Describe(Fields<HingeSpring>& fields)
{
    fields.Optional("stiffness", &HingeSpring::stiffness);
    fields.Optional("damper", &HingeSpring::damper);
    fields.Optional("targetAngle", &HingeSpring::targetAngle);
}

void HingeMotor::Describe(Fields<HingeMotor>& fields)
{
    fields.Optional("targetVelocity", &HingeMotor::targetVelocity);
    fields.Optional("force", &HingeMotor::force);
    fields.Optional("freeSpin", &HingeMotor::freeSpin);
}

void HingeLimits::Describe(Fields<HingeLimits>& fields)
{
    fields.Optional("min", &HingeLimits::min);
    fields.Optional("max", &HingeLimits::max);
}

HingeJoint::HingeJoint() = default;
HingeJoint::~HingeJoint() = default;

void HingeJoint::Describe(Fields<HingeJoint>& fields)
{
    fields.Optional("connectedTo", &HingeJoint::connectedTo);
    fields.Optional("anchor", &HingeJoint::anchor);
    fields.Optional("axis", &HingeJoint::axis);
    fields.Optional("spring", &HingeJoint::spring);
    fields.Optional("motor", &HingeJoint::motor);
    fields.Optional("limits", &HingeJoint::limits);
    fields.Optional("useMotor", &HingeJoint::useMotor);
    fields.Optional("useLimits", &HingeJoint::useLimits);
}

Status HingeJoint::Validate() const
{
    if (!anchor.IsFinite() || !axis.IsFinite() || !isUsable(spring) || !isUsable(motor) || !isUsable(limits))
        return Fail("a setting of the hinge is not finite");
    if (axis.Normalized() == Vector3::Zero)
        return Fail("the hinge's axis has no direction");
    if (connectedTo && connectedTo->IsChildOf(GetTransform()))
        return Fail("a hinge cannot hang from its own object");
    return {};
}

// Can be read while the joint is off, since OnDisable() keeps the simulated hinge. It is 0 before
// the first enabling, and after one whose pose was refused.
float HingeJoint::Angle() const
{
    return simulated ? simulated->Angle() : 0;
}

// A refused spring leaves the old one in force, and the same goes for motor and limits.
void HingeJoint::SetSpring(const HingeSpring& value)
{
    if (accepts(isUsable(value)))
        spring = value;
}

void HingeJoint::SetMotor(const HingeMotor& value)
{
    if (accepts(isUsable(value)))
        motor = value;
}

void HingeJoint::SetLimits(const HingeLimits& value)
{
    if (accepts(isUsable(value)))
        limits = value;
}

void HingeJoint::OnEnable()
{
    if (simulated && simulated->CanResume()) {
        Use<Dynamics>().Add(*simulated);
        return;
    }
    // Gone before the new pose is checked, so that a refusal below leaves null, and OnDisable()
    // then has nothing to remove.
    simulated.reset();
    Transform* carrier = connectedTo ? connectedTo.Get() : GetTransform().Parent();
    // The present pose becomes angle zero: with a carrier at x = 5 and the object at x = 7, both
    // unturned, rest lies at x = 2. A Pose has no scale, so the anchor takes it here, and (0, 2,
    // 0) at scale 3 becomes (0, 6, 0) metres.
    const HingeFrame frame{Pose::Of(carrier).Inverse() * Pose::Of(&GetTransform()),
                           Scale(anchor, GetTransform().WorldScale()), axis.Normalized()};
    if (!accepts(frame.rest.IsFinite() && frame.anchor.IsFinite()))
        return;
    simulated = std::make_unique<SimulatedHinge>(*this, carrier, frame);
    Use<Dynamics>().Add(*simulated);
}

void HingeJoint::OnDisable()
{
    if (!simulated)
        return;
    // Leaves the list first, so that no step reaches a suspended hinge.
    Use<Dynamics>().Remove(*simulated);
    simulated->Suspend();
}

bool HingeJoint::accepts(bool usable) const
{
    // A good value does not use up the one message that a joint has.
    if (!usable && badValue.First())
        Log::Error("{}: the hinge refuses a value that is not finite", Path());
    return usable;
}

} // namespace engine
