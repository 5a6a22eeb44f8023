/*
 * Turns a brake element's relative value into hinge settings, anew in each update. The base class
 * blends the damper, lets adjustSpring() change the spring before it is written, and can take
 * gravity, mass and centre of mass off the body. The limit brakes run that first and then decide
 * whether to lock. Their subclasses choose the angle through getLockAngle() and correct drifting
 * hinges after locking. They share the hinge list and addedLimit, which must change only after the
 * hinges have been handled.
 */
#include "ride/brakes/Brakes.h"

#include "engine/core/Living.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "ride/helpers/HingeHelpers.h"

namespace VLM::Simulations::KLT::RideControl::Brakes {
namespace {

constexpr float ReducedMass = 0.1f;
constexpr float LockTolerance = 1; // degrees

} // namespace

void BrakeRideElement::Describe(engine::Fields<BrakeRideElement>& fields)
{
    fields.Inherit<AbstractControlableRideElement>();
    fields.Optional("dampingWhenBrakeOn", &BrakeRideElement::dampingWhenBrakeOn);
    fields.Optional("deactivateGravityWhenBreakOn", &BrakeRideElement::deactivateGravityWhenBreakOn);
    fields.Optional("reduceMassWhenBreakOn", &BrakeRideElement::reduceMassWhenBreakOn);
    fields.Optional("standbyDamper", &BrakeRideElement::standbyDamper);
    fields.Optional("targetHingeJoints", &BrakeRideElement::targetHingeJoints);
    fields.Optional("useCenterOfMass", &BrakeRideElement::useCenterOfMass);
}

void BrakeRideElement::AddHinge(engine::HingeJoint& hinge)
{
    targetHingeJoints.emplace_back(hinge);
}

void BrakeRideElement::OnStart()
{
    // A cloner may have removed the part that it copied.
    std::erase(targetHingeJoints, nullptr);
    // Without hinges the defaults stay: a damper of 0 and a mass of 1. Hinges added after the
    // start don't change these values either.
    if (targetHingeJoints.empty())
        return;
    initialDamping = targetHingeJoints.front()->Spring().damper;
    if (const auto* body = targetHingeJoints.front()->FindComponent<engine::RigidBody>())
        initialMass = body->Mass();
}

void BrakeRideElement::doUpdate()
{
    if (leavesHingesToStandbyDamper())
        return;
    for (engine::HingeJoint& hinge : engine::Living(targetHingeJoints)) {
        // Starts from the hinge's present spring, so that the fields not set here keep their
        // values.
        engine::HingeSpring spring = hinge.Spring();
        // With an initial damper of 0 and 200 for the closed brake, a value of 0.25 gives 50.
        spring.damper = engine::Lerp(initialDamping, dampingWhenBrakeOn, CurrentRelativeValue());
        hinge.SetSpring(adjustSpring(spring));
        if (auto* body = deactivateGravityWhenBreakOn ? hinge.FindComponent<engine::RigidBody>() : nullptr)
            switchGravity(*body);
    }
}

// Tells doUpdate() to keep its hands off the hinges. For the values 0.3, 0, 0 in three updates it
// returns false, false, true: the second update writes the initial damper a last time, and the
// third leaves the hinges alone.
bool BrakeRideElement::leavesHingesToStandbyDamper()
{
    if (!standbyDamper || !standbyDamper->GetObject().IsActive())
        return false;
    const bool braking = CurrentRelativeValue() != 0;
    standbyDamper->SetEnabled(!braking);
    // The update in which the brake comes off is still its own, or the last trace of it would hold the hinges.
    return !std::exchange(wasBraking, braking) && !braking;
}

void BrakeRideElement::switchGravity(engine::RigidBody& body)
{
    // Compares exactly, so a brake at 0.99 still leaves gravity on.
    const bool gravity = CurrentRelativeValue() != 1;
    body.SetUseGravity(gravity);
    if (reduceMassWhenBreakOn)
        body.SetMass(gravity ? initialMass : ReducedMass);
    if (!useCenterOfMass)
        return;
    if (!gravity) {
        // Keeps the first centre stored for a body. Later updates at full brake find the zero
        // written below, which must not replace it.
        centerOfMasses.try_emplace(body.InstanceId(), body.CenterOfMass());
        body.SetCenterOfMass(engine::Vector3::Zero);
    } else if (body.CenterOfMass() == engine::Vector3::Zero) {
        // Reached only while the centre is zero, so a restored centre is not written again in
        // every update. A body that was never fully braked has no entry, and gets nullopt.
        const auto stored = centerOfMasses.find(body.InstanceId());
        body.SetCenterOfMass(stored != centerOfMasses.end() ? std::optional(stored->second) : std::nullopt);
    }
}

void SpringBrakeRideElement::Describe(engine::Fields<SpringBrakeRideElement>& fields)
{
    fields.Inherit<BrakeRideElement>();
    fields.Optional("initialSpring", &SpringBrakeRideElement::initialSpring);
    fields.Optional("springWhenBrakeOn", &SpringBrakeRideElement::springWhenBrakeOn);
}

engine::HingeSpring SpringBrakeRideElement::adjustSpring(engine::HingeSpring spring)
{
    // The base class has already set the damper. With the default values, a half-closed brake
    // gives a stiffness of 50.
    spring.stiffness = engine::Lerp(initialSpring, springWhenBrakeOn, CurrentRelativeValue());
    return spring;
}

void LimitBrakeRideElement::Describe(engine::Fields<LimitBrakeRideElement>& fields)
{
    fields.Inherit<BrakeRideElement>();
    fields.Optional("thresholdToActviate", &LimitBrakeRideElement::thresholdToActviate);
    fields.Optional("thresholdToDeactivate", &LimitBrakeRideElement::thresholdToDeactivate);
}

void LimitBrakeRideElement::doUpdate()
{
    BrakeRideElement::doUpdate();
    // An open lock is judged by the lower threshold and a closed one by the higher. With the
    // defaults, a steady 0.6 locks in one update (above 0.5) and releases in the next (below 0.8),
    // while 0.8 or more stays locked.
    const bool locked = addedLimit ? CurrentRelativeValue() >= thresholdToDeactivate : shouldActivateLimits();
    if (locked != addedLimit) {
        for (engine::HingeJoint& hinge : engine::Living(targetHingeJoints)) {
            if (locked)
                applyBreak(hinge);
            else
                unApplyBreak(hinge);
        }
        // Set after the loop, because applyBreak() in a subclass reads the old value to tell a new
        // lock from a correction.
        addedLimit = locked;
    }
    if (addedLimit)
        continuousUpdateAfterAddedLimits();
}

void LimitBrakeRideElement::applyBreak(engine::HingeJoint& hinge)
{
    const float angle = getLockAngle(hinge);
    hinge.SetUseLimits(true);
    // Equal lower and upper limits leave the hinge no room to turn.
    hinge.SetLimits({angle, angle});
}

void LimitBrakeRideElement::unApplyBreak(engine::HingeJoint& hinge)
{
    hinge.SetUseLimits(false);
}

float LimitBrakeRideElement::getLockAngle(const engine::HingeJoint& hinge)
{
    return hinge.Angle();
}

void LimitBrakeRideElement::relockIfAway(engine::HingeJoint& hinge, float angle)
{
    // The difference is taken round the circle, so 359.5 and 0 degrees are half a degree apart and
    // need no new lock.
    if (std::abs(engine::DeltaAngle(hinge.Angle(), angle)) > LockTolerance)
        applyBreak(hinge);
}

void CurrentPositionLimitBrakeRideElement::Describe(engine::Fields<CurrentPositionLimitBrakeRideElement>& fields)
{
    fields.Inherit<LimitBrakeRideElement>();
    fields.Optional("lockSpeed", &CurrentPositionLimitBrakeRideElement::lockSpeed);
}

void CurrentPositionLimitBrakeRideElement::applyBreak(engine::HingeJoint& hinge)
{
    // Only a new lock records the angle. Corrections come here with addedLimit already true, and
    // would otherwise take the pushed-away angle for the one to return to.
    if (!addedLimit)
        lockAngles[hinge.InstanceId()] = hinge.Angle();
    LimitBrakeRideElement::applyBreak(hinge);
}

// Gives a point on the way back, at most one update's step from the present angle. At 100 degrees
// a second and an update of 0.02 seconds that is 2 degrees, and the last step does not overshoot.
// For a new lock the way is 0, so the hinge is held where it is.
float CurrentPositionLimitBrakeRideElement::getLockAngle(const engine::HingeJoint& hinge)
{
    const float way = engine::DeltaAngle(hinge.Angle(), lockAngles[hinge.InstanceId()]);
    return hinge.Angle() + engine::MoveTowards(0, way, lockSpeed * engine::Time::Delta());
}

void CurrentPositionLimitBrakeRideElement::continuousUpdateAfterAddedLimits()
{
    for (engine::HingeJoint& hinge : engine::Living(targetHingeJoints))
        relockIfAway(hinge, lockAngles[hinge.InstanceId()]);
}

void ZeroPositionLimitBrakeRideElement::Describe(engine::Fields<ZeroPositionLimitBrakeRideElement>& fields)
{
    fields.Inherit<LimitBrakeRideElement>();
    fields.Optional("lockAngle", &ZeroPositionLimitBrakeRideElement::lockAngle);
    fields.Optional("lockSpeed", &ZeroPositionLimitBrakeRideElement::lockSpeed);
}

void ZeroPositionLimitBrakeRideElement::unApplyBreak(engine::HingeJoint& hinge)
{
    LimitBrakeRideElement::unApplyBreak(hinge);
    // Forgets the start time, so that the next lock starts its glide from a fresh angle.
    startedLock.reset();
}

float ZeroPositionLimitBrakeRideElement::getLockAngle(const engine::HingeJoint& hinge)
{
    // The first hinge to ask sets the start for the whole group, and the others find it set.
    if (!startedLock) {
        startedLock = engine::Time::Now();
        startAngle = hinge.Angle();
    }
    const auto seconds = static_cast<float>(engine::Time::Now() - *startedLock);
    // From 90 to 0 degrees in 100 seconds, the angle after 25 seconds is 67.5. The comparison also
    // keeps a duration of 0 away from the division.
    return seconds >= lockSpeed ? lockAngle : engine::Lerp(startAngle, lockAngle, seconds / lockSpeed);
}

// These repeated locks move the glide on: while a hinge is more than a degree from the final
// angle, its limits are set to the angle that is due now.
void ZeroPositionLimitBrakeRideElement::continuousUpdateAfterAddedLimits()
{
    for (engine::HingeJoint& hinge : engine::Living(targetHingeJoints))
        relockIfAway(hinge, lockAngle);
}

} // namespace VLM::Simulations::KLT::RideControl::Brakes
