#pragma once

#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Component;

/// Runs all routines, in the order in which they were started. Those started here, rather than on a component, go
/// on while objects are hidden, and outlive scenes unless their owner ends. A service.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// The routine ends with its owner, which may be null. Pass `this` whenever the routine uses it.
    RoutineHandle Run(const Tracked* owner, Routine routine, std::string tag = {});
    /// Calls back once, after so many seconds of game time.
    RoutineHandle CallAfter(const Tracked* owner, float seconds, std::function<void()> callback, std::string tag = {});
    void Kill(std::string_view tag);

private:
    friend class Component;
    friend class World;

    enum class Group { Scheduled, ComponentRoutine, ComponentCall };
    friend struct RunningRoutine;

    RoutineHandle start(const Tracked* owner, Group group, Routine routine, std::string tag = {});
    void stop(const Tracked& owner, Group group);
    void resumeAfterFrame();
    void resumeAfterPhysicsStep();
    /// Forgets the routines that have ended, and ends those whose owner has.
    void sweep();
    void clear();

    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

} // namespace engine
