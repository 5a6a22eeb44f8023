/*
 * Moves and turns the owner of a behaviour tree, and queries or adjusts its navigation. Some tasks
 * steer the NavAgent, while others write the transform themselves. Work that lasts several frames
 * returns Running from OnUpdate until it is done, and what holds for one run is set in OnStart.
 * Results are handed on through variables.
 */
#include "visitors/tasks/MovementTasks.h"

#include "engine/navigation/Navigation.h"
#include "visitors/locomotion/AgentSettings.h"

using namespace engine;
using enum TaskStatus;

void Seek::Describe(Fields<Seek>& fields)
{
    fields.Inherit<NavMovementTask>();
    fields.Optional("target", &Seek::target);
    fields.Optional("targetPosition", &Seek::targetPosition);
}

void Seek::OnStart()
{
    NavMovementTask::OnStart();
    // Set here already, so that the first HasArrived judges this destination and not an earlier
    // one.
    headForTarget();
}

TaskStatus Seek::OnUpdate()
{
    if (HasArrived())
        return Success;
    headForTarget();
    return Agent() ? Running : Failure;
}

void Seek::headForTarget()
{
    // Read at each update, so a moving target is followed; once it is null, the fixed position
    // takes over.
    const Transform* followed = target.Get();
    SetDestination(followed ? followed->Position() : targetPosition.Get());
}

void StepTo::Describe(Fields<StepTo>& fields)
{
    fields.Required("position", &StepTo::position);
    fields.Optional("speed", &StepTo::speed);
}

TaskStatus StepTo::OnUpdate()
{
    Transform& body = Owner().GetTransform();
    // A straight line that does not ask the navigation mesh: at speed 2, a frame of 0.02 s covers
    // 0.04. MoveTowards does not overshoot, so the exact comparison below is met on the last step.
    const Vector3 reached = MoveTowards(body.Position(), position.Get(), speed * Time::Delta());
    body.SetPosition(reached);
    return reached == position.Get() ? Success : Running;
}

void ResetPath::Describe(Fields<ResetPath>& fields)
{
    fields.Optional("targetGameObject", &ResetPath::targetGameObject);
}

TaskStatus ResetPath::OnUpdate()
{
    auto* agent = (targetGameObject.Get() ? *targetGameObject.Get() : Owner()).FindComponent<NavAgent>();
    if (agent)
        agent->ClearPath();
    else
        Log::Warning("{}: NavMeshAgent is null", Owner().Path());
    return SuccessIf(agent != nullptr);
}

void ReturnTrueWithinDistance::Describe(Fields<ReturnTrueWithinDistance>& fields)
{
    fields.Required("target", &ReturnTrueWithinDistance::target);
    fields.Optional("distance", &ReturnTrueWithinDistance::distance);
}

TaskStatus ReturnTrueWithinDistance::OnUpdate()
{
    if (!target.Get())
        return Failure;
    // Being too far away is not a failure: the task waits, and a distance equal to the limit
    // counts as within.
    return Distance(Owner().GetTransform().Position(), target.Get()->Position()) <= distance.Get() ? Success : Running;
}

void PullTowardsAgentDestination::Describe(Fields<PullTowardsAgentDestination>& fields)
{
    fields.Optional("pullSpeed", &PullTowardsAgentDestination::pullSpeed);
}

TaskStatus PullTowardsAgentDestination::OnUpdate()
{
    // Ever smaller shares of the way would never get there.
    constexpr float Negligible = 0.001f;
    const auto* agent = Owner().FindComponent<NavAgent>();
    if (!agent)
        return Failure;
    Transform& body = Owner().GetTransform();
    const Vector3 destination = agent->Destination();
    // Tested before the move: with pullSpeed 5, a frame of 0.02 s covers a tenth of the rest, so 1
    // m becomes 0.9, then 0.81. Below the limit the share is 1, which lands exactly on the
    // destination.
    const bool there = Distance(body.Position(), destination) < Negligible;
    body.SetPosition(Lerp(body.Position(), destination, there ? 1 : Time::Delta() * pullSpeed.Get()));
    return there ? Success : Running;
}

void LookInDirecton::Describe(Fields<LookInDirecton>& fields)
{
    fields.Required("targetObject", &LookInDirecton::targetObject);
    fields.Optional("duration", &LookInDirecton::duration);
}

void LookInDirecton::OnStart()
{
    // Clears the angles of an earlier run, which would otherwise be used when there is no target
    // now.
    targetAngles.reset();
    if (!targetObject.Get())
        return;
    const Vector3 line = targetObject.Get()->Position() - Owner().GetTransform().Position();
    // The height is left out, so the owner does not tilt towards the target. The angles are taken
    // once and ignore its later moves.
    targetAngles = Quaternion::LookRotation({line.x, 0, line.z}).EulerAngles();
    startTime = Time::Now();
}

TaskStatus LookInDirecton::OnUpdate()
{
    if (!targetAngles)
        return Success;
    const auto elapsed = static_cast<float>(Time::Now() - startTime);
    // A duration of 0 gives 1 here and is never divided by.
    const float progress = elapsed < duration.Get() ? elapsed / duration.Get() : 1;
    Transform& body = Owner().GetTransform();
    // Starts from the current angles, so it runs ahead of an even turn: for 90 degrees in 1 s,
    // updates at 0.25 and 0.5 s reach 22.5 and then 56.25.
    body.SetEulerAngles(Lerp(body.EulerAngles(), *targetAngles, progress));
    return progress < 1 ? Running : Success;
}

void NavMeshRaycast::Describe(Fields<NavMeshRaycast>& fields)
{
    fields.Required("target", &NavMeshRaycast::target);
    fields.Optional("hitPosition", &NavMeshRaycast::hitPosition);
    fields.Optional("hitDistance", &NavMeshRaycast::hitDistance);
}

TaskStatus NavMeshRaycast::OnUpdate()
{
    const auto* agent = Owner().FindComponent<NavAgent>();
    const NavRay ray = agent && target.Get() ? agent->Raycast(target.Get()->Position()) : NavRay{};
    // Success means that the way is blocked; otherwise both variables keep what they held.
    if (ray.blocked) {
        hitPosition.Set(ray.position);
        hitDistance.Set(ray.distance);
    }
    return SuccessIf(ray.blocked);
}

void FindNearestAvailablePoint::Describe(Fields<FindNearestAvailablePoint>& fields)
{
    fields.Optional("navMeshLayer", &FindNearestAvailablePoint::navMeshLayer);
    fields.Optional("searchDistance", &FindNearestAvailablePoint::searchDistance);
    fields.Required("storeResult", &FindNearestAvailablePoint::storeResult);
}

TaskStatus FindNearestAvailablePoint::OnUpdate()
{
    // -1 admits all areas; another value sets one bit, so 4 gives 16. The 31 keeps the shift
    // within 0 to 31.
    const NavAreaMask areas = navMeshLayer.Get() == -1 ? AllNavAreas : 1 << (navMeshLayer.Get() & 31);
    const Vector3 here = Owner().GetTransform().Position();
    // The smallest radius comes first: a searchDistance of 2 tries 2, 4 and 6. On failure
    // storeResult keeps its value.
    for (const float times : {1.0f, 2.0f, 3.0f}) {
        if (const auto point = Use<Navigation>().Sample(here, searchDistance.Get() * times, areas)) {
            storeResult.Set(*point);
            return Success;
        }
    }
    return Failure;
}

void SetActiveStateOfNavMeshAgent::Describe(Fields<SetActiveStateOfNavMeshAgent>& fields)
{
    fields.Required("isEnabled", &SetActiveStateOfNavMeshAgent::isEnabled);
}

void SetActiveStateOfNavMeshAgent::OnStart()
{
    if (auto* agent = Owner().FindComponent<NavAgent>())
        agent->SetEnabled(isEnabled.Get());
}

void SetNavMeshCosts::Describe(Fields<SetNavMeshCosts>& fields)
{
    fields.Required("areaIndex", &SetNavMeshCosts::areaIndex);
    fields.Optional("areaCost", &SetNavMeshCosts::areaCost);
    fields.Optional("duration", &SetNavMeshCosts::duration);
    fields.Optional("reset", &SetNavMeshCosts::reset);
}

void SetNavMeshCosts::OnStart()
{
    auto* costs = Owner().FindComponent<visitors::AgentAreaCostManager>();
    // With reset on, areaCost and duration have no effect.
    if (costs && reset)
        costs->ResetAreaCost(areaIndex);
    else if (costs)
        costs->SetAreaCost(areaIndex, areaCost, duration.Get());
}

void FlushNavMeshCosts::OnStart()
{
    if (auto* costs = Owner().FindComponent<visitors::AgentAreaCostManager>())
        costs->FlushAreaCosts();
}
