/*
 * Walks a tree of tasks to bind, set up, tick and abort them. The `running` flag pairs each
 * OnStart with one OnEnd, whether a task finishes or is aborted.
 */
#include "engine/behaviour/Task.h"

namespace engine {
namespace {

// Tries each kind in turn. A field that is none of them, such as a plain number, gives success.
template <class... Kinds>
Status bindAs(const FieldAccess& field, Variables& variables)
{
    Status status;
    ((field.As<Kinds>() ? void(status = field.As<Kinds>()->BindTo(variables)) : void()), ...);
    return status;
}

} // namespace

Status Task::Bind(TaskContext& tree)
{
    context = &tree;
    Status status;
    ForEachField(*this, [&](const FieldAccess& field) {
        const Status bound = bindAs<BoolVariable, IntVariable, FloatVariable, VectorVariable, TextVariable,
                                    ObjectVariable, TransformVariable>(field, tree.variables);
        if (!bound)
            status = Fail("{}.{}: {}", GetClass()->Name(), field.name, bound.Message());
    });
    // Children are skipped once a binding has failed.
    ForEachChild([&](Task& child) {
        if (status)
            status = child.Bind(tree);
    });
    return status;
}

void Task::SetUp()
{
    OnSetUp();
    ForEachChild([](Task& child) { child.SetUp(); });
}

TaskStatus Task::Tick()
{
    // The flag is tested first, so an interrupted tick does not mark further tasks as running.
    if (!context->interrupted && !std::exchange(running, true))
        OnStart();
    // Tested again because OnStart may itself have stopped the tree.
    if (context->interrupted)
        return TaskStatus::Running;
    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running)
        Abort();
    return status;
}

void Task::Abort()
{
    // Cleared before OnEnd runs, so a nested Abort returns at once.
    if (!std::exchange(running, false))
        return;
    ForEachChild([](Task& child) { child.Abort(); });
    OnEnd();
}

} // namespace engine
