/*
 * Suspends and resumes routines. Awaiting a Wait records the innermost frame and its due time in
 * the RunningRoutine, which is later asked whether it is due and then resumed. A routine awaited
 * by another shares its caller's RunningRoutine, so the whole chain waits and stops as one.
 * Stopping ends the lifetime at once, but a frame that is executing is only destroyed after it has
 * suspended.
 */
#include "engine/core/Services.h"
#include "engine/scene/RunningRoutine.h"

#include <cmath>

namespace engine {
namespace {

constexpr double SlowTicksPerSecond = 7;
/// Frame times are floats, so a sum of them can fall just short of the time it stands for.
constexpr double Slack = 1e-6;

} // namespace

std::coroutine_handle<> Routine::Return::await_suspend(Frame ending) const noexcept
{
    // A caller that was stopped meanwhile must not go on.
    const promise_type& promise = ending.promise();
    // The no-op coroutine hands control back to whoever called resume.
    return promise.caller && promise.running->IsLive() ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const
{
    RunningRoutine* running = caller.promise().running;
    frame.promise().running = running;
    frame.promise().caller = caller;
    return running->IsLive() ? std::coroutine_handle<>(frame) : std::noop_coroutine();
}

void Wait::await_suspend(Routine::Frame waiting) const
{
    waiting.promise().running->Suspend(waiting, *this);
}

Wait NextFrame()
{
    return Frames(1);
}

Wait Frames(int count)
{
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

Wait Seconds(float seconds)
{
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

Wait SlowTick()
{
    const double now = Time::RealNow();
    // Waits for the next multiple of 1/7 second, so that all such waits fall on common ticks. At
    // 1.0 the next tick is 8/7, about 0.143 seconds away. Without Slack, a clock at 0.9999999
    // would aim for the tick at 1.0 that it has practically reached, and tick twice.
    return {Wait::Kind::RealSeconds, (std::floor((now + Slack) * SlowTicksPerSecond) + 1) / SlowTicksPerSecond - now};
}

Wait NextPhysicsStep()
{
    return {Wait::Kind::PhysicsStep, 0};
}

void RoutineHandle::Stop()
{
    if (running)
        running->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame waiting) const
{
    Wait(Wait::Kind::Routine, 0, running.GetLifetime()).await_suspend(waiting);
}

void RunningRoutine::Suspend(Routine::Frame frame, const Wait& wait)
{
    const Clock& clock = Use<Clock>();
    waiting = frame;
    kind = wait.kind;
    awaited = wait.other;
    suspendedInFrame = clock.frame;
    // Counted on the clock of its kind: Frames(1) in frame 10 is due in frame 11.
    due = wait.amount + (kind == Wait::Kind::Seconds       ? clock.now
                         : kind == Wait::Kind::RealSeconds ? clock.realNow
                                                           : clock.frame);
}

bool RunningRoutine::IsDueAfterFrame(const Clock& clock) const
{
    // Even a wait of zero lasts until another frame, so a loop of such waits cannot spin within
    // one.
    if (clock.frame == suspendedInFrame)
        return false;
    switch (kind) {
    case Wait::Kind::Frames: return clock.frame >= due;
    // Negated so that a NaN due time ends the wait instead of lasting forever. An infinite one is
    // never reached.
    case Wait::Kind::Seconds: return !(clock.now + Slack < due);
    case Wait::Kind::RealSeconds: return !(clock.realNow + Slack < due);
    case Wait::Kind::Routine: return !awaited.IsAlive();
    case Wait::Kind::PhysicsStep: return false;
    }
    return false;
}

void RunningRoutine::Resume()
{
    // While this is set, Stop leaves the frame alone, as it would destroy the code that is
    // running. The call below then finishes that stop.
    executing = true;
    waiting.resume();
    executing = false;
    if (root.done() || !IsLive())
        Stop();
}

void RunningRoutine::Stop()
{
    EndLifetime();
    if (executing || !routine)
        return;
    // The destructors of its locals may call back into the scheduler.
    const Routine ending = std::move(*routine);
    // Emptied before `ending` is destroyed at the end of the scope, so a Stop called from those
    // destructors finds nothing left to do.
    routine.reset();
}

} // namespace engine
