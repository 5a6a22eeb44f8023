/*
 * Takes a visitor through an AgentQueue: joining it, waiting to become its head and walk up to its
 * front, and leaving it. Reaching the front does not remove the visitor, so a Dequeue has to
 * follow before the next one can become head.
 */
#include "visitors/tasks/QueueTasks.h"

#include "visitors/queues/VisitorClaims.h"
#include "visitors/tasks/TaskHelpers.h"

using namespace engine;
using enum TaskStatus;

void QueueTask::Describe(Fields<QueueTask>& fields)
{
    fields.Required("queueObject", &QueueTask::queueObject);
}

void Enqueue::OnStart()
{
    isHeadStartTime.reset();
    if (auto* queue = ComponentOn<AgentQueue>(queueObject)) {
        Owner().FindOrAdd<VisitorClaims>().queue = queue;
        queue->Enqueue(Owner());
    }
}

TaskStatus Enqueue::OnUpdate()
{
    constexpr float Near = 2;
    auto* queue = ComponentOn<AgentQueue>(queueObject);
    const auto* agent = Owner().FindComponent<NavAgent>();
    if (!queue || !agent)
        return Failure;
    if (queue->Head() != &Owner())
        return Running;

    const Vector3 position = Owner().GetTransform().Position();
    const float distance = Distance(position, queue->QueueHeadPosition());
    // Restarts while the head is more than 2 away, so the slack grows only near the front. With a
    // radius of 0.5 it is 0.25 at first and 0.5 after two seconds.
    if (distance > Near || !isHeadStartTime)
        isHeadStartTime = Time::Now();
    // It grows, so that somebody who stands in the way holds nobody up for long.
    const float slack = agent->radius / 2 * (1 + static_cast<float>(Time::Now() - *isHeadStartTime) / 2);
    // The path's end counts only once a path is there and no longer pending; until then the
    // straight distance to the front decides.
    const bool arrived = agent->HasPath() && !agent->IsPathPending()
                             ? Distance(position, agent->PathEnd()) <= slack || agent->RemainingDistance() < slack
                             : distance < slack;
    return arrived ? Success : Running;
}

void Dequeue::OnStart()
{
    if (auto* queue = ComponentOn<AgentQueue>(queueObject))
        queue->Dequeue(Owner());
}

void IsQueued::Describe(Fields<IsQueued>& fields)
{
    fields.Inherit<QueueTask>();
    fields.Optional("valueForSuccess", &IsQueued::valueForSuccess);
}

TaskStatus IsQueued::OnUpdate()
{
    const auto* queue = ComponentOn<AgentQueue>(queueObject);
    // A missing queue fails even when valueForSuccess is false.
    return SuccessIf(queue && queue->IsQueued(Owner()) == valueForSuccess.Get());
}
