#pragma once

#include "engine/behaviour/Variables.h"

namespace engine {

enum class TaskStatus { Failure = 1, Success = 2, Running = 3 };

constexpr TaskStatus SuccessIf(bool condition)
{
    return condition ? TaskStatus::Success : TaskStatus::Failure;
}

/// What the tasks of one tree share.
struct TaskContext {
    Object* owner = nullptr;
    Variables variables;
    /// Set when the tree is stopped from within a tick: no further step of that tick may run.
    bool interrupted = false;
};

/// A node of a behaviour tree: an action, a condition, or something that arranges others. Derive from it, override the
/// steps you need, declare constants and Variables in `Describe`, and add the class to the folder's Register.cpp.
/// Each object that runs the tree has its own copy of every task, which keeps its members from run to run.
class Task : public Authored {
public:
    /// Binds the variables of this task and those below it.
    Status Bind(TaskContext& tree);
    /// Runs the set-up step of this task and those below it.
    void SetUp();
    /// Starts the task unless it is running, updates it, and ends it unless it goes on running.
    TaskStatus Tick();
    /// Ends a running task, the innermost first.
    void Abort();

protected:
    /// The object whose tree this is.
    Object& Owner() const { return *context->owner; }

    /// Once, when the tree first starts. The owner may be inactive and never have woken.
    virtual void OnSetUp() {}
    virtual void OnStart() {}
    /// Once a tick while it runs, first in the tick that starts it.
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    /// When it has finished or is aborted.
    virtual void OnEnd() {}

    virtual void ForEachChild(FunctionRef<void(Task&)>) {}

private:
    TaskContext* context = nullptr;
    bool running = false;
};

} // namespace engine
