/*
 * Fixes the end of a wait once, at its start, so that each later tick only compares the clock with
 * it.
 */
#include "engine/behaviour/BasicTasks.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

void WaitTask::Describe(Fields<WaitTask>& fields)
{
    fields.Optional("seconds", &WaitTask::seconds);
    fields.Optional("upTo", &WaitTask::upTo);
}

void WaitTask::OnStart()
{
    // With `upTo` the length is drawn anew at every start.
    deadline = Time::Now() + (upTo ? Random::Range(seconds.Get(), *upTo) : seconds.Get());
}

TaskStatus WaitTask::OnUpdate()
{
    return Time::Now() >= deadline ? TaskStatus::Success : TaskStatus::Running;
}

} // namespace engine
