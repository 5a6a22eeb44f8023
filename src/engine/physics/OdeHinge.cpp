/*
 * Joins two solver bodies with an ODE hinge, and decides at each Drive() what acts about its axis:
 * a lock alone, or else the spring together with motor and stops. Lock and spring use the motor
 * built into the hinge joint, while motor and stops each have a helper joint, made when first
 * needed, so that they can act at the same time. Angles arrive in degrees and reach ODE in
 * radians.
 */
#include "engine/physics/OdeHinge.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr float WidestLock = 2;        // degrees
constexpr double FastestApproach = 10; // radians a second, towards a lock or back inside the limits

// Gives the same angle within ±π, so that differences go the short way round: 350° becomes -10°.
double wrap(double radians)
{
    return std::remainder(radians, Turn);
}

double radians(float degrees)
{
    return degrees * (Turn / 360);
}

void disable(const OdeJoint& helper)
{
    if (helper)
        dJointDisable(helper.get());
}

} // namespace

OdeHinge::OdeHinge(OdeBody& child, OdeBody& parent, const HingeFrame& frame)
    : child(child), parent(parent), frame(frame), joint(dJointCreateHinge(dBodyGetWorld(child.Id()), nullptr))
{
    dJointAttach(joint.get(), child.Id(), parent.Id());
    setFrames();
}

float OdeHinge::Angle() const
{
    return static_cast<float>(dJointGetHingeAngle(joint.get()) * (360 / Turn));
}

float OdeHinge::Rate() const
{
    return static_cast<float>(dJointGetHingeAngleRate(joint.get()) * (360 / Turn));
}

// The anchor as the child has it against where the parent would have it: zero while the joint
// holds, and more as the solver lets the bodies drift apart.
float OdeHinge::Gap() const
{
    return Distance(child.GetPose() * frame.anchor, parent.GetPose() * (frame.rest * frame.anchor));
}

void OdeHinge::Seat(float degrees)
{
    const Pose pose = parent.GetPose() * frame.At(degrees);
    child.SetPose(pose);
    // The child moves as if it were fixed to the parent, so the joint starts with no error in
    // speed either.
    child.SetVelocities(parent.VelocityAt(pose * child.Center()), parent.AngularVelocity());
    child.Wake();
}

// Gives the angle inside the window nearest to the present one, or nothing if there is no lock.
// For limits 179 and 181 at -178°, the middle is 180, the hinge is 2 past it, and the target is
// 181. A minimum above the maximum counts as a lock at the minimum.
std::optional<float> OdeHinge::LockTarget(const HingeDrive& drive, float angle)
{
    const float width = drive.limits.max - drive.limits.min;
    if (!drive.useLimits || width > WidestLock)
        return {};
    const float half = std::max(width, 0.0f) / 2;
    const float middle = drive.limits.min + half;
    return middle + Clamp(DeltaAngle(middle, angle), -half, half);
}

void OdeHinge::Drive(const HingeDrive& drive, double seconds)
{
    // ODE stores the anchor relative to the centres of mass, so it is out of place once one of
    // them has changed.
    if (child.Center() != childCenter || parent.Center() != parentCenter)
        setFrames();
    // Both helpers start switched off, so one that is no longer wanted does not act on from the
    // last call.
    disable(motor);
    disable(stops);

    const double angle = dJointGetHingeAngle(joint.get());
    if (const auto target = LockTarget(drive, Degrees(static_cast<float>(angle)))) {
        // An error of 0.1 radians in a sub-step of 0.01 s asks for 0.8 * 0.1 / 0.01 = 8 radians a
        // second. An error of 1 would ask for 80, and is held to 10.
        const double velocity = ErrorReduction * wrap(radians(*target) - angle) / seconds;
        driveAxis(std::clamp(velocity, -FastestApproach, FastestApproach), RigidSoftness, dInfinity);
        return;
    }
    driveSpring(drive.spring, angle, seconds);
    if (drive.useMotor)
        driveMotor(drive.motor);
    if (drive.useLimits)
        driveStops(drive.limits, angle, seconds);
}

// ODE takes the pose in which it is given anchor and axis for angle zero.
void OdeHinge::setFrames()
{
    const Pose pose = child.GetPose();
    const Pose zero = parent.GetPose() * frame.rest;
    const Vector3 anchor = zero * frame.anchor;
    const Vector3 axis = zero.rotation * frame.axis;
    // The child stands at angle zero only while ODE reads the frame. Its velocities are not
    // touched.
    child.SetPose(zero);
    dJointSetHingeAnchor(joint.get(), anchor.x, anchor.y, anchor.z);
    dJointSetHingeAxis(joint.get(), axis.x, axis.y, axis.z);
    child.SetPose(pose);
    childCenter = child.Center();
    parentCenter = parent.Center();
}

// A soft velocity constraint is an implicit spring and damper, which no stiffness can make unstable.
void OdeHinge::driveSpring(const HingeSpring& spring, double angle, double seconds)
{
    const double stiffness = std::clamp(spring.stiffness, 0.0f, LargestFloat);
    // Stiffness 100, damper 10 and 0.01 s give a resistance of 11. At 0.1 radians from the target
    // that asks for 10 / 11 = 0.91 radians a second with a softness of 1 / 11.
    const double resistance = std::clamp(spring.damper, 0.0f, LargestFloat) + seconds * stiffness;
    if (resistance == 0) {
        // Without force the hinge turns freely. This has to be set, or the last spring or lock
        // would stay.
        driveAxis(0, RigidSoftness, 0);
        return;
    }
    const double velocity = stiffness * wrap(radians(spring.targetAngle) - angle) / resistance;
    driveAxis(velocity, std::max(1 / resistance, RigidSoftness), dInfinity);
}

void OdeHinge::driveAxis(double velocity, double softness, double maxForce)
{
    dJointSetHingeParam(joint.get(), dParamVel, velocity);
    dJointSetHingeParam(joint.get(), dParamCFM, softness);
    dJointSetHingeParam(joint.get(), dParamFMax, maxForce);
}

void OdeHinge::driveMotor(const HingeMotor& settings)
{
    // The ratio passes 1 only when the hinge turns the motor's way and faster: 40 against a target
    // of 30 would brake, while -40 gives a negative ratio and is still driven.
    const bool wouldBrake = settings.targetVelocity == 0 || Rate() / settings.targetVelocity > 1;
    if (settings.force <= 0 || (settings.freeSpin && wouldBrake))
        return;
    const dJointID id = enable(motor);
    dJointSetAMotorParam(id, dParamVel, radians(settings.targetVelocity));
    dJointSetAMotorParam(id, dParamFMax, settings.force);
}

// The stops are told only how far the hinge is beyond the nearer limit, so the seam at ±180° means nothing to them.
void OdeHinge::driveStops(const HingeLimits& limits, double angle, double seconds)
{
    const double half = radians(limits.max - limits.min) / 2;
    const double offset = wrap(angle - radians(limits.min) - half);
    // With limits of -30° and 30°, an angle of 40° is 10° beyond. A window of a full turn or more
    // has no outside, as the offset stays within ±π.
    const double beyond = std::abs(offset) - half;
    if (beyond <= 0)
        return;
    const dJointID id = enable(stops);
    dJointSetAMotorParam(id, dParamLoStop, -1);
    dJointSetAMotorParam(id, dParamHiStop, 1);
    // The way back is slow, or the hinge would bounce off its stop.
    const double told = std::min(beyond, FastestApproach * seconds) / 10;
    // The helper's stops stand at ±1 whatever the real limits. Being 0.5 radians beyond at 0.01 s
    // gives min(0.5, 0.1) / 10 = 0.01, so it is told 1.01, or -1.01 on the lower side.
    dJointSetAMotorAngle(id, 0, std::copysign(1 + told, offset));
}

dJointID OdeHinge::enable(OdeJoint& helper)
{
    if (!helper) {
        constexpr int FixedToChild = 1;
        // ODE takes the axis in the world's space and then turns it with the child, so it is set
        // just once. The bodies must be attached before that.
        const Vector3 axis = child.GetPose().rotation * frame.axis;
        helper.reset(dJointCreateAMotor(dBodyGetWorld(child.Id()), nullptr));
        dJointAttach(helper.get(), child.Id(), parent.Id());
        dJointSetAMotorNumAxes(helper.get(), 1);
        dJointSetAMotorAxis(helper.get(), 0, FixedToChild, axis.x, axis.y, axis.z);
    }
    dJointEnable(helper.get());
    return helper.get();
}

} // namespace engine
