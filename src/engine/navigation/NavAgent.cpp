/*
 * Keeps an agent on the mesh in step with its body, and lets other code question and steer it. The
 * CrowdMember exists from OnEnable() to OnDisable(), and its absence marks a disabled agent.
 * Questions that depend on the footing pass through footed(), which first catches up with mesh and
 * body, so even asking can move the body. moveBody() carries the result of a move back to the
 * transform. Both record bodyPosition, so a later difference from it means that something else
 * moved the body.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

/// A body that moves farther than this at once was put there, and did not walk.
constexpr float JumpDistance = 1.5f;
/// Below this many metres a second, the direction of the velocity is mostly jostling.
constexpr float TurningSpeed = 0.1f;

} // namespace

void NavAgent::Describe(Fields<NavAgent>& fields)
{
    fields.Optional("radius", &NavAgent::radius);
    fields.Optional("height", &NavAgent::height);
    fields.Optional("speed", &NavAgent::speed);
    fields.Optional("angularSpeed", &NavAgent::angularSpeed);
    fields.Optional("acceleration", &NavAgent::acceleration);
    fields.Optional("stoppingDistance", &NavAgent::stoppingDistance);
    fields.Optional("avoidance", &NavAgent::avoidance);
    fields.Optional("avoidancePriority", &NavAgent::avoidancePriority);
    fields.Optional("updatePosition", &NavAgent::updatePosition);
    fields.Optional("updateRotation", &NavAgent::updateRotation);
}

// Defined here because the unique_ptr needs the complete CrowdMember, which the header only
// declares.
NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable()
{
    Navigation& navigation = Use<Navigation>();
    // The member refers to this agent for its settings, so a later change of radius or speed
    // counts without enabling again.
    member = std::make_unique<CrowdMember>(navigation.GetMesh(), *this);
    member->walker.SetFilter(MakeNavFilter(AllNavAreas, ownCosts.value_or(navigation.areaCosts)));
}

void NavAgent::OnDisable()
{
    member.reset();
}

CrowdMember* NavAgent::footed() const
{
    if (!member)
        return nullptr;
    Walker& walker = member->walker;
    const Vector3 body = GetTransform().Position();
    // Stores the present position while measuring from the one last seen, so a movement counts
    // once.
    const float moved = Distance(body, std::exchange(bodyPosition, body));
    walker.FollowMeshChanges();
    // The first footing is found here and not in OnEnable, where the floor may be among what has yet to wake.
    if (!walker.IsOnMesh() || moved > JumpDistance) {
        // A body moved by 2 metres is placed anew, while one moved by 0.4 slides along the mesh
        // below. Where no footing is found, the body stays put.
        if (!walker.Place(body))
            return nullptr;
        GetTransform().SetPosition(walker.Position());
        // Read back from the transform, which may round; otherwise the next call could take the
        // difference for a movement.
        bodyPosition = GetTransform().Position();
    } else if (moved > 0 && updatePosition) {
        walker.Slide(body);
    }
    return member.get();
}

// Requires an enabled agent, as `member` is used without a check.
void NavAgent::moveBody()
{
    Transform& body = GetTransform();
    if (updatePosition && bodyPosition != member->walker.Position()) {
        body.SetPosition(member->walker.Position());
        bodyPosition = body.Position();
    }
    if (updateRotation && member->velocity.Length() > TurningSpeed) {
        const Quaternion heading = Quaternion::LookRotation(member->velocity);
        body.SetRotation(RotateTowards(body.Rotation(), heading, angularSpeed * Time::Delta()));
    }
}

bool NavAgent::IsOnMesh() const
{
    return footed() != nullptr;
}

Vector3 NavAgent::NextPosition() const
{
    return footed() ? member->walker.Position() : GetTransform().Position();
}

void NavAgent::SetNextPosition(Vector3 position)
{
    if (footed())
        member->walker.Slide(position);
}

bool NavAgent::SetDestination(Vector3 point)
{
    if (!footed())
        return false;
    member->walker.SetDestination(point);
    return true;
}

Vector3 NavAgent::Destination() const
{
    // A pending path implies an enabled agent whose walker has a destination, which is what the
    // dereferencing relies on.
    return IsPathPending() ? *member->walker.Destination() : PathEnd();
}

void NavAgent::ClearPath()
{
    if (member)
        member->walker.ClearPath();
}

bool NavAgent::HasPath() const
{
    return footed() && member->walker.HasPath();
}

bool NavAgent::IsPathPending() const
{
    return footed() && member->walker.IsPending();
}

PathStatus NavAgent::GetPathStatus() const
{
    // Reads the member as it stands, without the catching up that HasPath() does through footed().
    return member ? member->walker.Status() : PathStatus::Complete;
}

Vector3 NavAgent::PathEnd() const
{
    return footed() ? member->walker.PathEnd() : GetTransform().Position();
}

float NavAgent::RemainingDistance() const
{
    return footed() ? member->walker.RemainingDistance() : 0;
}

bool NavAgent::IsStopped() const
{
    return member && member->stopped;
}

// The flag lives in the member: setting it while disabled has no effect, and enabling again starts
// unstopped.
void NavAgent::SetStopped(bool stopped)
{
    if (member)
        member->stopped = stopped;
}

Vector3 NavAgent::Velocity() const
{
    return member ? member->velocity : Vector3::Zero;
}

void NavAgent::SetVelocity(Vector3 velocity)
{
    // Velocities are kept horizontal, so y is dropped; NaN or infinite input leaves the old
    // velocity.
    if (member && velocity.IsFinite())
        member->velocity = {velocity.x, 0, velocity.z};
}

Vector3 NavAgent::DesiredVelocity() const
{
    return member ? member->desiredVelocity : Vector3::Zero;
}

float NavAgent::AreaCost(int area) const
{
    return ownCosts && CheckNavArea(area) ? (*ownCosts)[static_cast<std::size_t>(area)]
                                          : Use<Navigation>().AreaCost(area);
}

void NavAgent::SetAreaCost(int area, float cost)
{
    if (const Status known = CheckNavArea(area); !known)
        return Log::Error("{}: {}", Path(), known.Message());
    // An equal cost causes no reroute, and an agent without costs of its own goes on without them.
    if (cost == AreaCost(area))
        return;
    // The first change copies the whole of Navigation's table, so later changes there no longer
    // reach this agent.
    ownCosts = ownCosts.value_or(Use<Navigation>().areaCosts);
    (*ownCosts)[static_cast<std::size_t>(area)] = cost;
    if (member)
        member->walker.SetFilter(MakeNavFilter(AllNavAreas, *ownCosts));
}

NavRay NavAgent::Raycast(Vector3 target) const
{
    return Use<Navigation>().Raycast(NextPosition(), target);
}

} // namespace engine
