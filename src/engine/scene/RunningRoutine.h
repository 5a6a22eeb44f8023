#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"

#include <optional>

namespace engine {

/// A started routine, with the chain of routines that it awaits. Internal to this folder.
struct RunningRoutine : Tracked {
    RunningRoutine(Routine routine, Routine::Frame frame) : routine(std::move(routine)), root(frame), waiting(frame) {}

    /// False once it has ended, was stopped, or has lost its owner.
    bool IsLive() const { return GetLifetime().IsAlive() && (!owner || owner->IsAlive()); }
    void Suspend(Routine::Frame frame, const Wait& wait);
    bool IsDueAfterFrame(const Clock& clock) const;
    void Resume();
    void Stop();

    std::optional<Routine> routine;
    Routine::Frame root;
    /// The innermost routine of the chain.
    Routine::Frame waiting;
    std::optional<Lifetime> owner;
    Scheduler::Group group = Scheduler::Group::Scheduled;
    std::string tag;

    Wait::Kind kind = Wait::Kind::Frames;
    /// A frame number or a time, by kind.
    double due = 0;
    Lifetime awaited;
    int suspendedInFrame = 0;
    bool executing = false;
};

} // namespace engine
