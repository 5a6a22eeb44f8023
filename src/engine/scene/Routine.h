#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <utility>

namespace engine {

struct RunningRoutine;

/// Timed behaviour that reads top to bottom:
///
///     engine::Routine Lamp::blink(int times)
///     {
///         for (int i = 0; i < times; ++i) {
///             toggle();
///             co_await engine::Seconds(0.5f);
///         }
///     }
///
/// Nothing runs until it is handed to Component::StartRoutine or the Scheduler, or awaited by another routine. It
/// then runs to its first wait at once. It can await the waits below, a Routine, or a RoutineHandle.
///
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle. g++ 12 miscompiles
/// capturing lambdas and aggregates with strings or containers inside a `co_await` expression: name them first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Goes on with the routine that awaited the one that ends.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame ending) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Panic("an exception left a routine"); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. Apart from a physics step, every wait lasts until the next frame at least.
struct [[nodiscard]] Wait : std::suspend_always {
    enum class Kind { Frames, Seconds, RealSeconds, PhysicsStep, Routine };

    Wait(Kind kind, double amount, Lifetime other = {}) : kind(kind), amount(amount), other(other) {}
    void await_suspend(Routine::Frame waiting) const;

    Kind kind;
    double amount;
    Lifetime other;
};

Wait NextFrame();
Wait Frames(int count);
/// In game time; may be Infinity.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// The next of seven ticks a second of real time.
Wait SlowTick();
/// Resumes after the next physics step has been simulated.
Wait NextPhysicsStep();

/// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return running.Get() != nullptr; }
    /// A routine that stops itself runs on to its next wait.
    void Stop();

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

private:
    friend class Scheduler;

    Ref<RunningRoutine> running;
};

} // namespace engine
