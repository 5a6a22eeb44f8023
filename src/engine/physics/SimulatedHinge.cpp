#include "engine/physics/SimulatedHinge.h"

#include "engine/physics/SimulatedBody.h"

namespace engine {
namespace {

/// Metres. No load opens a hinge that far: its carrier has been put somewhere else.
constexpr float TornGap = 0.25f;

} // namespace

SimulatedHinge::SimulatedHinge(HingeJoint& owner, Transform* carrier, const HingeFrame& frame)
    : owner(owner), carrier(carrier), hangsOnWorld(!carrier), frame(frame)
{
}

float SimulatedHinge::Angle() const
{
    return link ? angle : measuredAngle();
}

void SimulatedHinge::UnlinkFrom(const Transform& transform)
{
    if (link && (&owner.GetTransform() == &transform || (carrier && carrier->IsChildOf(transform)) ||
                 (link->path.Base() && &link->path.Base()->Owner().GetTransform() == &transform)))
        unlink();
}

void SimulatedHinge::unlink()
{
    // This needs the link's body, so it comes before the reset. The body then counts as free and
    // follows its transform again.
    if (link)
        link->body.SetHinged(false);
    link.reset();
}

void SimulatedHinge::Suspend()
{
    unlink();
    leftUnder = owner.GetTransform().Parent();
    leftAt = Pose::LocalOf(owner.GetTransform());
}

bool SimulatedHinge::CanResume() const
{
    const Transform& transform = owner.GetTransform();
    // The poses are local, so a carrier that has moved meanwhile does not prevent resuming, but
    // any change to the object itself does.
    return shownAngle && hasCarrier() && transform.Parent() == leftUnder && Pose::LocalOf(transform) == leftAt;
}

void SimulatedHinge::BeginFrame()
{
    if (link)
        link->path.BeginFrame();
}

void SimulatedHinge::BeginStep(float seconds, float lag)
{
    if (!hasCarrier()) {
        unlink();
        return;
    }
    if (!link) {
        makeLink(seconds, lag);
    } else if (link->standIn) {
        link->path.Plan(seconds, lag);
        moveStandIn(0, seconds / SubSteps);
    }
    if (!link)
        return;

    if (link->hinge->Gap() > TornGap)
        link->hinge->Seat(angle);
    const HingeDrive wanted = owner.Drive();
    // The exchange stands first so that the drive is stored in any case. A motor with a target
    // velocity keeps the body from staying asleep.
    if (std::exchange(drive, wanted) != wanted || (drive.useMotor && drive.motor.targetVelocity != 0))
        link->body.Solid().Wake();
}

void SimulatedHinge::BeginSubStep(int subStep, float seconds)
{
    if (!link)
        return;
    // BeginStep has already made the move for sub-step 0.
    if (link->standIn && subStep > 0)
        moveStandIn(subStep, seconds);
    if (link->body.Solid().IsAwake())
        link->hinge->Drive(drive, seconds);
}

void SimulatedHinge::EndStep(float seconds)
{
    if (!link)
        return;
    const float before = angle;
    if (link->body.Solid().IsAwake())
        angle = link->hinge->Angle();
    // The shorter way round counts: from 179 to -179 in 0.02 s is 2°, or 100° a second. A sleeping
    // body keeps its angle, so its rate is 0.
    rate = DeltaAngle(before, angle) / seconds;
}

void SimulatedHinge::EndFrame()
{
    if (link)
        link->path.EndFrame();
}

void SimulatedHinge::Place(float lag)
{
    if (!link || !hasCarrier())
        return;
    float ahead = rate * lag;
    // The guess must not run past the lock's target: at 100° a second and a lag of 0.01 s it is
    // 1°, but with the target 0.4° away it stops at 0.4°.
    if (const auto target = OdeHinge::LockTarget(drive, angle))
        ahead = MoveTowards(0, DeltaAngle(angle, *target), std::abs(ahead));

    const Pose carrierPose = Pose::Of(carrier);
    // An unchanged pose is not written again. An empty `shownAngle` equals no number, so the first
    // call gets through.
    if (!carrierPose.IsFinite() || (shownAngle == angle + ahead && shownCarrier == carrierPose))
        return;
    shownAngle = angle + ahead;
    shownCarrier = carrierPose;
    const Pose pose = carrierPose * frame.At(*shownAngle);
    owner.GetTransform().SetPose(pose.position, pose.rotation);
}

void SimulatedHinge::makeLink(float seconds, float lag)
{
    const RigidBody* rigidBody = owner.FindComponent<RigidBody>();
    // The link stays empty, so the next BeginStep tries again.
    if (!rigidBody || !rigidBody->Simulated())
        return;
    SimulatedBody& body = *rigidBody->Simulated();
    angle = measuredAngle();
    link.emplace(body, carrier);
    body.SetHinged(true);

    SimulatedBody* base = link->path.Base();
    // Only a carrier that is itself the base's object can be joined directly; one further down has
    // its own pose relative to the base.
    if (base && base != &body && &base->Owner().GetTransform() == carrier) {
        link->hinge.emplace(body.Solid(), base->Solid(), frame);
    } else {
        // With its centre on the anchor, the stand-in's straight move through a sub-step ends exactly where it should.
        OdeBody& standIn = link->standIn.emplace(dBodyGetWorld(body.Solid().Id()), Pose{});
        dBodySetKinematic(standIn.Id());
        standIn.SetCenter(frame.rest * frame.anchor);
        link->path.Plan(seconds, lag);
        moveStandIn(0, seconds / SubSteps);
        link->hinge.emplace(body.Solid(), standIn, frame);
    }
    link->hinge->Seat(angle);
}

void SimulatedHinge::moveStandIn(int subStep, float seconds)
{
    const CarrierPath& path = link->path;
    const OdeBody* base = path.Base() ? &path.Base()->Solid() : nullptr;
    const bool baseMoves = base && base->IsAwake();
    const Pose basePose = base ? base->GetPose() : Pose{};
    const Pose from = basePose * path.At(subStep);
    if (path.IsMoving() || baseMoves) {
        // The path is relative to the base, so the end pose combines the base's expected pose
        // after the sub-step with the next point of the path.
        link->standIn->Move(from, (baseMoves ? base->PoseAfter(seconds) : basePose) * path.At(subStep + 1), seconds);
        link->body.Solid().Wake();
    } else if (subStep == 0) {
        link->standIn->SetPose(from);
        link->standIn->Sleep();
    }
}

float SimulatedHinge::measuredAngle() const
{
    const Quaternion turn = (Pose::Of(carrier) * frame.rest).rotation.Inverse() * owner.GetTransform().Rotation();
    if (!turn.IsFinite())
        return angle;
    // The vector part along the axis and w are the sine and cosine of half the angle. A turn of
    // 270° gives 135° from atan2, doubled to 270°, which DeltaAngle brings to -90°.
    return DeltaAngle(0, Degrees(2 * std::atan2(Dot(Vector3{turn.x, turn.y, turn.z}, frame.axis), turn.w)));
}

} // namespace engine
