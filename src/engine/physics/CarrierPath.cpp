#include "engine/physics/CarrierPath.h"

#include "engine/physics/SimulatedBody.h"

namespace engine {
namespace {

/// Metres a second. What seems faster has been put somewhere else, and must not fling what it carries.
constexpr float FastestTravel = 100;
/// Moving an object to another parent and back changes its local pose by less than these.
constexpr float RoundingMetres = 1e-4f;
constexpr float RoundingDegrees = 1e-3f;

bool differ(const Pose& a, const Pose& b)
{
    return a != b &&
           (Distance(a.position, b.position) > RoundingMetres || Angle(a.rotation, b.rotation) > RoundingDegrees);
}

/// Unlike Slerp this keeps an even pace through small angles too, where any unevenness would shake the load,
/// and goes on beyond `to`.
Pose along(const Pose& from, const Pose& to, float t)
{
    if (t == 1)
        return to;
    const Vector3 turn = (from.rotation.Inverse() * to.rotation).RotationVector();
    return {from.position + (to.position - from.position) * t,
            (from.rotation * Quaternion::AngleAxis(turn.Length() * t, turn)).Normalized()};
}

} // namespace

CarrierPath::CarrierPath(Transform* carrier) : carrier(carrier)
{
    trace();
}

void CarrierPath::BeginFrame()
{
    frameSeconds = Time::Delta();
    for (Link& link : links) {
        if (link.transform && differ(std::exchange(link.seen, read(link)), link.seen))
            link.lateSeconds = 0;
    }
}

void CarrierPath::EndFrame()
{
    for (Link& link : links) {
        link.beforeLateMove = link.seen;
        if (link.transform)
            link.seen = read(link);
        link.lateSeconds = differ(link.beforeLateMove, link.seen) ? frameSeconds : 0;
    }
}

void CarrierPath::Plan(float seconds, float lag)
{
    if (!isIntact())
        trace();

    moving = false;
    poses.fill({});
    Vector3 scale = base ? base->Owner().GetTransform().WorldScale() : Vector3::One;
    const auto scaled = [&](const Pose& pose) { return Pose{Scale(pose.position, scale), pose.rotation}; };
    for (Link& link : links) {
        Pose now = read(link);
        const float span = differ(std::exchange(link.seen, now), now) ? seconds : seconds + lag;
        // It will only be moved for this frame after the steps, so its last move is carried on.
        if (link.lateSeconds > 0)
            now = along(link.beforeLateMove, now, 1 + frameSeconds / link.lateSeconds);
        if (Distance(link.from.position, now.position) > FastestTravel * span)
            link.from = now;

        if (link.from != now) {
            const Pose from = link.from;
            for (std::size_t i = 0; i < poses.size(); ++i) {
                link.from = along(from, now, seconds / span * static_cast<float>(i) / SubSteps);
                poses[i] = poses[i] * scaled(link.from);
            }
            // The approach to a carrier that has stopped would otherwise never quite end.
            if (!differ(from, now))
                link.from = now;
            moving = true;
        } else if (moving) {
            for (Pose& pose : poses)
                pose = pose * scaled(now);
        } else {
            poses.fill(poses.front() * scaled(now));
        }
        if (const Vector3 own = link.transform->LocalScale(); own.IsFinite())
            scale = Scale(scale, own);
    }
}

void CarrierPath::trace()
{
    links.clear();
    base = nullptr;
    for (Transform* transform = carrier; transform && !base; transform = transform->Parent()) {
        const RigidBody* body = transform->FindComponent<RigidBody>();
        base = body ? body->Simulated() : nullptr;
        if (!base) {
            Link link{transform};
            link.from = link.seen = read(link);
            links.insert(links.begin(), link);
        }
    }
}

bool CarrierPath::isIntact() const
{
    const Transform* above = base ? &base->Owner().GetTransform() : nullptr;
    for (const Link& link : links) {
        if (!link.transform || link.transform->Parent() != above)
            return false;
        above = link.transform;
    }
    return true;
}

Pose CarrierPath::read(const Link& link)
{
    const Pose pose = Pose::LocalOf(*link.transform);
    if (pose.IsFinite())
        return pose;
    if (badPose.First())
        Log::Error("{}: physics refuses a pose that is not finite", link.transform->Path());
    return link.seen;
}

} // namespace engine
