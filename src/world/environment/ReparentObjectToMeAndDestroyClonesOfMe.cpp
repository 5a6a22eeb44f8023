/*
 * Lets one of all loaded components with the same id win, and destroys the objects of the rest.
 * Whichever instance starts runs the same contest, but the winner alone goes on to send
 * `objectToMove` to its own transform. Clone numbers must have been given out before OnStart, as
 * they decide the order.
 */
#include "world/environment/ReparentObjectToMeAndDestroyClonesOfMe.h"

#include "engine/core/Lists.h"
#include "engine/scene/Search.h"
#include "foundation/core/PlacementHelpers.h"

using namespace engine;

void ReparentObjectToMeAndDestroyClonesOfMe::Describe(Fields<ReparentObjectToMeAndDestroyClonesOfMe>& fields)
{
    fields.Required("id", &ReparentObjectToMeAndDestroyClonesOfMe::id);
    fields.Required("objectToMove", &ReparentObjectToMeAndDestroyClonesOfMe::objectToMove);
}

void ReparentObjectToMeAndDestroyClonesOfMe::OnStart()
{
    using Self = ReparentObjectToMeAndDestroyClonesOfMe;
    Refs<Self> rivals = FindAllLoaded<Self>();
    std::erase_if(rivals, [this](const Self* other) { return other->id != id; });
    SortBy(rivals, [](const Self* rival) { return rival->cloneNum; });

    // Needs a list that isn't empty, and so relies on the search finding this component itself.
    const Self* rightInstance = rivals.front();
    for (const Self* rival : rivals) {
        if (rival != rightInstance)
            Destroy(rival->GetObject());
    }
    if (rightInstance != this)
        return;
    if (objectToMove) {
        objectToMove->GetObject().Add<ReparentOnStart>([this](ReparentOnStart& reparent) {
            reparent.TargetTransform = GetTransform();
            reparent.ForceZeroReset = true;
        });
    }
    // Removes the component alone: its object must stay as the target of the move.
    Destroy(this);
}
