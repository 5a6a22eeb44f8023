/*
 * Passes a request to leave on to one event, directly or by way of the command handler's discard
 * prompt.
 */
#include "customization/editing/UnsavedEditsGuard.h"

#include "customization/editing/CustomizationCommandHandler.h"
#include "engine/content/Fields.h"
#include "engine/scene/Search.h"
#include "foundation/localization/Loca.h"

using namespace engine;

void UnsavedEditsGuard::Describe(Fields<UnsavedEditsGuard>& fields)
{
    fields.Required("onLeave", &UnsavedEditsGuard::onLeave);
    fields.Operation("Leave", &UnsavedEditsGuard::Leave);
}

void UnsavedEditsGuard::Leave()
{
    auto* edits = FindLoaded<CustomizationCommandHandler>(Include::Inactive);
    if (!edits)
        return onLeave.Raise();
    // This component may be gone by the time the answer comes, so the callback tests its Ref
    // first.
    edits->DiscardThen(Loca::Get("leave_ride_warning", true), [self = Ref(this)] {
        if (self)
            self->onLeave.Raise();
    });
}
