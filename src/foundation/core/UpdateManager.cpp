/*
 * Keeps one list for frames and one for physics steps, and runs both through the same pass.
 * Removal only blanks an entry, and the pass drops the blanks once it is through.
 */
#include "foundation/core/UpdateManager.h"

#include "engine/core/Lists.h"

namespace {

/// Leaves a gap, so that a running pass keeps its place.
template <class Loop>
void clearFirst(engine::Refs<Loop>& loops, Loop& loop)
{
    if (const int index = engine::IndexOf(loops, &loop); index >= 0)
        loops[index] = nullptr;
}

template <class Loop>
void runPass(engine::Refs<Loop>& loops, void (Loop::*step)())
{
    // The count is fixed up front, so added entries wait. Indexing still works if an addition
    // reallocates the list.
    for (size_t i = 0, count = loops.size(); i < count; ++i) {
        if (Loop* loop = loops[i])
            (loop->*step)();
    }
    // Erasing during the loop would shift later entries down and skip one.
    std::erase(loops, nullptr);
}

} // namespace

void UpdateManager::AddUpdate(IUpdateLoop& loop)
{
    updateLoops.emplace_back(loop);
}

void UpdateManager::RemoveUpdate(IUpdateLoop& loop)
{
    clearFirst(updateLoops, loop);
}

void UpdateManager::AddFixedUpdate(IFixedUpdateLoop& loop)
{
    fixedUpdateLoops.emplace_back(loop);
}

void UpdateManager::RemoveFixedUpdate(IFixedUpdateLoop& loop)
{
    clearFirst(fixedUpdateLoops, loop);
}

void UpdateManager::OnFrame()
{
    runPass(updateLoops, &IUpdateLoop::DoUpdate);
}

void UpdateManager::OnPhysicsStep()
{
    runPass(fixedUpdateLoops, &IFixedUpdateLoop::DoFixedUpdate);
}
