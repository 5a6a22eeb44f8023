/*
 * Copies the authored tasks for each runner and binds the copy, so that the pattern itself stays
 * unbound.
 */
#include "engine/behaviour/BehaviourTree.h"

namespace engine {

void BehaviourTree::Describe(Fields<BehaviourTree>& fields)
{
    fields.Optional("variables", &BehaviourTree::variables);
    fields.Required("root", &BehaviourTree::root);
}

Result<std::unique_ptr<Task>> BehaviourTree::MakeTasks(TaskContext& context) const
{
    std::unique_ptr<Task> copy;
    Copier copier;
    Codec<std::unique_ptr<Task>>::Copy(copy, root, copier);
    // Binding stores the address of `context` and of its variables in the tasks, so it must
    // outlive them.
    if (const Status bound = copy->Bind(context); !bound)
        return bound.GetError();
    return copy;
}

Status BehaviourTree::Validate() const
{
    TaskContext trial{nullptr, variables};
    const Result<std::unique_ptr<Task>> tasks = MakeTasks(trial);
    return tasks ? Status{} : tasks.GetError();
}

} // namespace engine
