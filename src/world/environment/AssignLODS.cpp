/*
 * Shares out a group's renderers among its levels by the "LOD" mark in their names, replacing what
 * the levels held. AssignLODS does so as an operation for the group beside it, and
 * RefreshLODsAfterClone does so for the group above when parts were cloned.
 */
#include "world/environment/AssignLODS.h"

#include "engine/core/Lists.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"

using namespace engine;

void AssignLODS::Describe(Fields<AssignLODS>& fields)
{
    fields.Operation("refreshLODs", &AssignLODS::refreshLODs);
}

void AssignLODS::RefreshLODs(LodGroup& group)
{
    Refs<Renderer> own = group.FindAllInChildren<Renderer>(Include::Inactive);
    // The search also finds renderers of groups nested in this one; the nearest group above a
    // renderer decides whose it is.
    std::erase_if(own,
                  [&](Renderer* renderer) { return renderer->FindInParents<LodGroup>(Include::Inactive) != &group; });

    std::vector<LodGroup::Level> levels = group.Levels();
    // Makes the last level number 2 whatever the count: three levels are numbered 0, 1 and 2, two
    // levels 1 and 2.
    int number = 3 - Count(levels);
    for (LodGroup::Level& level : levels) {
        const std::string mark = "LOD" + std::to_string(number++);
        level.renderers.clear();
        std::ranges::copy_if(own, std::back_inserter(level.renderers), [&](Renderer* renderer) {
            return renderer->Name().find("LOD") == std::string::npos ||
                   renderer->Name().find(mark) != std::string::npos;
        });
    }
    // `levels` is a local copy, so the group keeps its old renderers until this call.
    group.SetLevels(std::move(levels));
}

void AssignLODS::refreshLODs()
{
    if (LodGroup* group = FindComponent<LodGroup>())
        RefreshLODs(*group);
}

void RefreshLODsAfterClone::clonedInstances(const Refs<Transform>&)
{
    if (LodGroup* group = FindInParents<LodGroup>())
        AssignLODS::RefreshLODs(*group);
}
