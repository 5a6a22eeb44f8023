#pragma once

#include "engine/behaviour/BehaviourTree.h"
#include "engine/scene/Component.h"

namespace engine {

/// Runs a BehaviourTree for its object, one tick a frame, until the root finishes or the tree is stopped. Disabling it
/// stops the tree. All calls work on an inactive object, and from within the tree's own tasks.
class BehaviourRunner : public Component {
public:
    static void Describe(Fields<BehaviourRunner>& fields);

    /// From the root, with the next tick. It does nothing while the tree runs.
    void Start();
    /// Aborts the running tasks. From within a task, that happens as soon as the task's step returns.
    void Stop();
    void Restart();
    bool IsRunning() const { return started; }

    /// `FindVariable<bool>("isInQueue")`, with a type of Variables; null when the tree declares none such. Values
    /// outlast a restart, and the address lasts as long as this component.
    template <class T>
    T* FindVariable(std::string_view name)
    {
        return getContext().variables.Find<T>(name);
    }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    TaskContext& getContext();
    void abortIfInterrupted();

    std::shared_ptr<const BehaviourTree> tree;
    bool startWhenEnabled = true;

    TaskContext context;
    std::unique_ptr<Task> root;
    bool started = false;
    bool inTask = false;
};

} // namespace engine
