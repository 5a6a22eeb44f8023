/*
 * Finds the ride an item is associated with, and from there its hub.
 */
#include "customization/parts/AppearanceChangeHub.h"

#include "ride/registry/Ride.h"

AppearanceChangeHub* AppearanceChangeHub::MyHub(const engine::SceneItem& item)
{
    const rides::Ride* ride = rides::Ride::AssociatedRide(item);
    return ride ? ride->FindComponent<AppearanceChangeHub>() : nullptr;
}
