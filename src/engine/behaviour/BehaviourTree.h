#pragma once

#include "engine/behaviour/Task.h"

namespace engine {

/// The pattern from which each BehaviourRunner makes its own tasks and variables. It never runs itself.
///
///     BehaviourTree { variables = { busy = "Bool" }, root = Repeat { Wait { seconds = 2 }, ... } }
class BehaviourTree : public Asset {
public:
    static void Describe(Fields<BehaviourTree>& fields);

    const Variables& FirstValues() const { return variables; }
    /// New tasks, bound to the variables in `context`.
    Result<std::unique_ptr<Task>> MakeTasks(TaskContext& context) const;

    /// Every variable that a task names must be declared, and be of the kind that the task takes.
    Status Validate() const override;

private:
    Variables variables;
    std::unique_ptr<Task> root;
};

} // namespace engine
