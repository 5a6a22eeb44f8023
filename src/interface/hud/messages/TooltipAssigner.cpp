/*
 * Looks up the object remembered for an element type, giving null for an unknown one, and forgets
 * them all when no ride is active.
 */
#include "interface/hud/messages/TooltipAssigner.h"

#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using namespace rides;

Object* TooltipAssigner::FindObjectForSpecification(ElementType type) const
{
    const auto found = tooltipAssignments.find(type);
    return found == tooltipAssignments.end() ? nullptr : found->second.Get();
}

void TooltipAssigner::OnEnable()
{
    // A direct change from one ride to another keeps the assignments.
    ActiveRideRegistrar::Instance().OnActiveRideChanged.Subscribe(this, [this](const Ride* ride, const Ride*) {
        if (!ride)
            ClearAssignments();
    });
}

void TooltipAssigner::OnDisable()
{
    // The registrar may already be gone here, hence the check.
    if (ActiveRideRegistrar* registrar = ActiveRideRegistrar::Existing())
        registrar->OnActiveRideChanged.Unsubscribe(this);
}
