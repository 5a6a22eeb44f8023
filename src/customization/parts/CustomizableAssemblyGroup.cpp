/*
 * Describes a group's content and collects the groups of whichever ride is active at the time of
 * the call.
 */
#include "customization/parts/CustomizableAssemblyGroup.h"

#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;

void CustomizableAssemblyGroup::Describe(Fields<CustomizableAssemblyGroup>& fields)
{
    fields.Required("groupId", &CustomizableAssemblyGroup::groupId);
    fields.Optional("parent", &CustomizableAssemblyGroup::parent);
    fields.Optional("parts", &CustomizableAssemblyGroup::parts);
}

Refs<CustomizableAssemblyGroup> CustomizableAssemblyGroup::FindAllGroupsForCurrentRide()
{
    const rides::Ride* ride = rides::ActiveRideRegistrar::Instance().ActiveRide();
    // An empty list stands for no active ride, so callers can loop over the result without a
    // check.
    return ride ? ride->FindAllInChildren<CustomizableAssemblyGroup>() : Refs<CustomizableAssemblyGroup>{};
}
