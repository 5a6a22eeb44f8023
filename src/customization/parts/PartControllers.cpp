/*
 * Both controllers ask the group for its parts of one type at each call and cache nothing, so
 * DistinctSlotNamesForGroup reflects the same slots that SlotsForGroup gives.
 */
#include "customization/parts/PartControllers.h"

#include "engine/core/Lists.h"

using namespace engine;

std::vector<std::string>
CustomizationController::DistinctSlotNamesForGroup(const CustomizableAssemblyGroup& group) const
{
    std::vector<std::string> names;
    // A repeated slot adds its name once: Roof, Door, Roof gives Roof, Door.
    for (const CustomizationSlot* slot : SlotsForGroup(group))
        if (!Contains(names, slot->PartName()))
            names.push_back(slot->PartName());
    return names;
}

Refs<CustomizationSlot> CustomizationController::SlotsForGroup(const CustomizableAssemblyGroup& group) const
{
    return group.PartsOfType<CustomizationSlot>();
}

Refs<AbstractColorablePart> RideColoringController::PartsForGroup(const CustomizableAssemblyGroup& group) const
{
    return group.PartsOfType<AbstractColorablePart>();
}
