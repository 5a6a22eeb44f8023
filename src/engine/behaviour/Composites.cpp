/*
 * Implements the tasks that arrange others, mostly as different readings of one shared loop over
 * the children. They only return a status: ending the children that still run is left to
 * Task::Tick, which aborts everything below a task that finishes.
 */
#include "engine/behaviour/Composites.h"

#include "engine/core/Time.h"

namespace engine {

using enum TaskStatus;

void CompositeTask::Describe(Fields<CompositeTask>& fields)
{
    fields.Items("children", &CompositeTask::children);
}

void CompositeTask::ForEachChild(FunctionRef<void(Task&)> visit)
{
    for (const std::unique_ptr<Task>& child : children)
        visit(*child);
}

TaskStatus CompositeTask::runInTurn(TaskStatus goOn)
{
    // Without children the loop is skipped and `goOn` comes back: an empty sequence succeeds, an
    // empty selector fails.
    TaskStatus status = goOn;
    for (; status == goOn && current < children.size(); ++current) {
        status = children[current]->Tick();
        // Leaves `current` where it is, so the next tick resumes with this child.
        if (status == Running)
            return Running;
    }
    current = 0;
    return status;
}

TaskStatus RaceTask::OnUpdate()
{
    for (const std::unique_ptr<Task>& child : children) {
        if (const TaskStatus status = child->Tick(); status != Running)
            return status;
    }
    return Running;
}

TaskStatus TryTask::OnUpdate()
{
    return runInTurn() == Running ? Running : Success;
}

TaskStatus NotTask::OnUpdate()
{
    const TaskStatus status = runInTurn();
    return status == Running ? Running : SuccessIf(status == Failure);
}

TaskStatus RepeatTask::OnUpdate()
{
    // One pass a tick at most, so children that finish at once cannot loop here for ever.
    runInTurn();
    return Running;
}

TaskStatus UntilTask::OnUpdate()
{
    return runInTurn() == Success ? Success : Running;
}

void TimeoutTask::Describe(Fields<TimeoutTask>& fields)
{
    fields.Inherit<CompositeTask>();
    fields.Required("seconds", &TimeoutTask::seconds);
}

void TimeoutTask::OnStart()
{
    CompositeTask::OnStart();
    deadline = Time::Now() + seconds.Get();
}

TaskStatus TimeoutTask::OnUpdate()
{
    return Time::Now() > deadline ? Failure : runInTurn();
}

void GuardTask::Describe(Fields<GuardTask>& fields)
{
    fields.Inherit<CompositeTask>();
    fields.Required("condition", &GuardTask::condition);
}

TaskStatus GuardTask::OnUpdate()
{
    // A condition that is still running counts as not met.
    return condition->Tick() == Success ? runInTurn() : Failure;
}

void GuardTask::ForEachChild(FunctionRef<void(Task&)> visit)
{
    // The condition is not among `children`. Unless it is visited here, it is neither bound, set
    // up nor aborted.
    visit(*condition);
    CompositeTask::ForEachChild(visit);
}

} // namespace engine
