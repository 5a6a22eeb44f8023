/*
 * Keeps the started routines in one list, in starting order, and resumes those whose wait is over,
 * after a frame or after a physics step. `start` adds a routine and runs it to its first wait.
 * Stopping leaves the entry in the list; `sweep` alone erases entries, so the other walks can rely
 * on indices staying put.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Services.h"
#include "engine/scene/RunningRoutine.h"

namespace engine {
namespace {

Routine Delayed(float seconds, std::function<void()> callback)
{
    co_await Seconds(seconds);
    callback();
}

/// Visits those that are there now; `visit` may start more.
template <class Visit>
void ForEach(const std::vector<std::unique_ptr<RunningRoutine>>& routines, Visit visit)
{
    // Goes by index, since a routine started by `visit` may reallocate the vector. The count is
    // taken once, so newcomers wait for the next round.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        visit(*routines[i]);
}

} // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Run(const Tracked* owner, Routine routine, std::string tag)
{
    return start(owner, Group::Scheduled, std::move(routine), std::move(tag));
}

RoutineHandle Scheduler::CallAfter(const Tracked* owner, float seconds, std::function<void()> callback, std::string tag)
{
    return Run(owner, Delayed(seconds, std::move(callback)), std::move(tag));
}

void Scheduler::Kill(std::string_view tag)
{
    ForEach(routines, [tag](RunningRoutine& running) {
        // Untagged routines carry an empty tag, so an empty one must match nothing.
        if (!tag.empty() && running.tag == tag)
            running.Stop();
    });
}

RoutineHandle Scheduler::start(const Tracked* owner, Group group, Routine routine, std::string tag)
{
    // Read first, because moving the routine empties its `frame`.
    const Routine::Frame frame = routine.frame;
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), frame));
    frame.promise().running = &running;
    // Owner, group and tag are set before Resume, as the routine's first stretch may already call
    // Kill or stop. If the owner has ended, the routine never runs, and `sweep` removes it.
    if (owner)
        running.owner = owner->GetLifetime();
    running.group = group;
    running.tag = std::move(tag);

    RoutineHandle handle;
    handle.running = running;
    if (running.IsLive())
        running.Resume();
    return handle;
}

void Scheduler::stop(const Tracked& owner, Group group)
{
    ForEach(routines, [&](RunningRoutine& running) {
        if (running.group == group && running.owner == owner.GetLifetime())
            running.Stop();
    });
}

void Scheduler::resumeAfterFrame()
{
    const Clock& clock = Use<Clock>();
    ForEach(routines, [&](RunningRoutine& running) {
        if (running.IsLive() && running.IsDueAfterFrame(clock))
            running.Resume();
    });
}

void Scheduler::resumeAfterPhysicsStep()
{
    ForEach(routines, [](RunningRoutine& running) {
        if (running.kind == Wait::Kind::PhysicsStep && running.IsLive())
            running.Resume();
    });
}

void Scheduler::sweep()
{
    ForEach(routines, [](RunningRoutine& running) {
        if (!running.IsLive())
            running.Stop();
    });
    // Erases by whether the coroutine is still held, not by IsLive.
    std::erase_if(routines, [](const auto& running) { return !running->routine; });
}

void Scheduler::clear()
{
    ForEach(routines, [](RunningRoutine& running) { running.Stop(); });
    sweep();
}

} // namespace engine
