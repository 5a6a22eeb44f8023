/*
 * Carries the steps that walking tasks share: hand the speeds to the owner's agent, send it off,
 * test for arrival and brake it. The agent is looked up anew in each call, and an owner without
 * one makes these steps do nothing or return false.
 */
#include "engine/behaviour/NavMovementTask.h"

#include "engine/navigation/NavAgent.h"

namespace engine {

void NavMovementTask::Describe(Fields<NavMovementTask>& fields)
{
    fields.Optional("speed", &NavMovementTask::speed);
    fields.Optional("angularSpeed", &NavMovementTask::angularSpeed);
    fields.Optional("arriveDistance", &NavMovementTask::arriveDistance);
    fields.Optional("stopOnTaskEnd", &NavMovementTask::stopOnTaskEnd);
}

void NavMovementTask::OnStart()
{
    if (NavAgent* agent = Agent()) {
        // Copied at the start only, so a variable that changes during the walk counts from the
        // next start.
        agent->speed = speed.Get();
        agent->angularSpeed = angularSpeed.Get();
        agent->SetStopped(false);
    }
}

void NavMovementTask::OnEnd()
{
    if (stopOnTaskEnd.Get())
        Stop();
}

NavAgent* NavMovementTask::Agent() const
{
    return Owner().FindComponent<NavAgent>();
}

bool NavMovementTask::SetDestination(Vector3 point)
{
    NavAgent* agent = Agent();
    if (!agent)
        return false;
    // Undoes an earlier Stop, so a task can halt and set off again within one run.
    agent->SetStopped(false);
    return agent->SetDestination(point);
}

// Both distances must be short. With 0.3 to arrive, an end 0.2 away through a wall but 5 along the
// path passes the first test and fails the second.
bool NavMovementTask::HasArrived() const
{
    const NavAgent* agent = Agent();
    if (!agent || !agent->HasPath() || agent->IsPathPending() || agent->GetPathStatus() != PathStatus::Complete)
        return false;
    // The straight line is never the longer way, and is much cheaper to measure.
    return Distance(agent->NextPosition(), agent->PathEnd()) <= arriveDistance.Get() &&
           agent->RemainingDistance() <= arriveDistance.Get();
}

void NavMovementTask::Stop()
{
    if (NavAgent* agent = Agent()) {
        agent->updateRotation = true;
        agent->SetStopped(true);
    }
}

} // namespace engine
