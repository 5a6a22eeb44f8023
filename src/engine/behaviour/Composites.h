#pragma once

#include "engine/behaviour/Task.h"

namespace engine {

/// Base of the tasks that arrange others, which content writes as their items: `Sequence { Wait {}, Seek {} }`.
/// Children that finish at once are followed by the next within the same tick.
class CompositeTask : public Task {
public:
    static void Describe(Fields<CompositeTask>& fields);

protected:
    void OnStart() override { current = 0; }
    void ForEachChild(FunctionRef<void(Task&)> visit) override;

    /// Runs the children in turn for as long as they finish with `goOn`, and then stands at the first again.
    TaskStatus runInTurn(TaskStatus goOn = TaskStatus::Success);

    std::vector<std::unique_ptr<Task>> children;

private:
    std::size_t current = 0;
};

/// Runs its children in turn, and fails with the first that fails.
class SequenceTask : public CompositeTask {
    TaskStatus OnUpdate() override { return runInTurn(); }
};

/// Tries its children in turn, and succeeds with the first that succeeds.
class SelectorTask : public CompositeTask {
    TaskStatus OnUpdate() override { return runInTurn(TaskStatus::Failure); }
};

/// Runs all its children side by side. The first to finish decides, and the others are aborted.
class RaceTask : public CompositeTask {
    TaskStatus OnUpdate() override;
};

/// A sequence that succeeds however it ends.
class TryTask : public CompositeTask {
    TaskStatus OnUpdate() override;
};

/// A sequence with success and failure swapped.
class NotTask : public CompositeTask {
    TaskStatus OnUpdate() override;
};

/// A sequence that begins again in the tick after it ends, for ever.
class RepeatTask : public CompositeTask {
    TaskStatus OnUpdate() override;
};

/// A sequence that begins again in the tick after it fails.
class UntilTask : public CompositeTask {
    TaskStatus OnUpdate() override;
};

/// A sequence that is aborted, and fails, after `seconds` of game time.
class TimeoutTask : public CompositeTask {
public:
    static void Describe(Fields<TimeoutTask>& fields);

private:
    void OnStart() override;
    TaskStatus OnUpdate() override;

    FloatVariable seconds;
    double deadline = 0;
};

/// A sequence that runs only while `condition` succeeds, which is asked anew in every tick. Else it is aborted, and
/// fails.
class GuardTask : public CompositeTask {
public:
    static void Describe(Fields<GuardTask>& fields);

private:
    TaskStatus OnUpdate() override;
    void ForEachChild(FunctionRef<void(Task&)> visit) override;

    std::unique_ptr<Task> condition;
};

} // namespace engine
