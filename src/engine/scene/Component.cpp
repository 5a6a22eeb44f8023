/*
 * Passes a component's enabled state to the Stage, and its routines and timed calls to the
 * Scheduler. The two kinds run in separate groups, so stopping one leaves the other going.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

Routine Repeating(float delay, float interval, std::function<void()> callback)
{
    // Each call is due an interval after the last was due, so that rounding up to frames does not add up.
    for (double due = Time::Now() + delay;; due = std::max(due + interval, Time::Now())) {
        // With an interval of 0.1, a call due at 1.0 but made at 1.03 is followed by one due at
        // 1.1. Made at 1.5, the next is due at 1.5, not 1.1: missed calls are dropped, not made
        // up.
        co_await Seconds(static_cast<float>(due - Time::Now()));
        callback();
        // CallAfter passes Infinity to get a single call.
        if (interval == Infinity)
            co_return;
    }
}

} // namespace

void Component::SetEnabled(bool on)
{
    if (std::exchange(enabledFlag, on) != on)
        Use<Stage>().Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!GetObject().IsActive() || !GetLifetime().IsAlive())
        return {};
    // Lets StopAllRoutines skip the scheduler when nothing was started since the last stop.
    hasRoutines = true;
    return Use<Scheduler>().start(this, Scheduler::Group::ComponentRoutine, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(hasRoutines, false))
        Use<Scheduler>().stop(*this, Scheduler::Group::ComponentRoutine);
}

RoutineHandle Component::CallAfter(float delay, std::function<void()> callback)
{
    return CallRepeatedly(delay, Infinity, std::move(callback));
}

RoutineHandle Component::CallRepeatedly(float delay, float interval, std::function<void()> callback)
{
    return Use<Scheduler>().start(this, Scheduler::Group::ComponentCall,
                                  Repeating(delay, interval, std::move(callback)));
}

void Component::CancelTimedCalls()
{
    Use<Scheduler>().stop(*this, Scheduler::Group::ComponentCall);
}

} // namespace engine
