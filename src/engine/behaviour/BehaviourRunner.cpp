/*
 * Drives one private copy of a tree: tasks are made at the first start and kept, and each frame
 * ticks the root. Stopping while a task is on the stack only raises a flag, and the abort follows
 * once the tick has unwound.
 */
#include "engine/behaviour/BehaviourRunner.h"

namespace engine {

void BehaviourRunner::Describe(Fields<BehaviourRunner>& fields)
{
    fields.Required("tree", &BehaviourRunner::tree);
    fields.Optional("startWhenEnabled", &BehaviourRunner::startWhenEnabled);
}

TaskContext& BehaviourRunner::getContext()
{
    if (!context.owner && tree)
        context = {&GetObject(), tree->FirstValues()};
    return context;
}

void BehaviourRunner::OnEnable()
{
    if (startWhenEnabled)
        Start();
}

void BehaviourRunner::Start()
{
    if (!tree)
        return;
    started = true;
    if (!root) {
        root = std::move(*tree->MakeTasks(getContext()));
        root->SetUp();
    }
}

void BehaviourRunner::Stop()
{
    // A second Stop within the same tick finds `started` false already, so the flag it would clear
    // is kept.
    context.interrupted = std::exchange(started, false) || context.interrupted;
    if (!inTask)
        abortIfInterrupted();
}

void BehaviourRunner::Restart()
{
    Stop();
    Start();
}

void BehaviourRunner::OnFrame()
{
    if (!started)
        return;
    inTask = true;
    const TaskStatus status = root->Tick();
    inTask = false;
    // When a task calls Restart, `started` is true again by now and must stay so for the next
    // frame.
    if (status != TaskStatus::Running && !context.interrupted)
        started = false;
    abortIfInterrupted();
}

void BehaviourRunner::abortIfInterrupted()
{
    if (!context.interrupted)
        return;
    inTask = true;
    root->Abort();
    inTask = false;
    context.interrupted = false;
}

} // namespace engine
