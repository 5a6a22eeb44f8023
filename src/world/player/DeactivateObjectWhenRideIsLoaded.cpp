/*
 * Switches the listed objects and components off when a ride becomes active, and on again when
 * none is. All switching happens in rideChanged, which is subscribed to the registrar while this
 * is enabled; OnEnable itself switches nothing.
 */
#include "world/player/DeactivateObjectWhenRideIsLoaded.h"

#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using rides::ActiveRideRegistrar;

void DeactivateObjectWhenRideIsLoaded::Describe(Fields<DeactivateObjectWhenRideIsLoaded>& fields)
{
    fields.Optional("objectsToDeactivate", &DeactivateObjectWhenRideIsLoaded::objectsToDeactivate);
    fields.Optional("componentsToDeactivate", &DeactivateObjectWhenRideIsLoaded::componentsToDeactivate);
}

void DeactivateObjectWhenRideIsLoaded::OnEnable()
{
    ActiveRideRegistrar::Instance().OnActiveRideChanged.Subscribe(this, &DeactivateObjectWhenRideIsLoaded::rideChanged);
}

void DeactivateObjectWhenRideIsLoaded::OnDisable()
{
    // Asks for a registrar that already exists: if there is none, no subscription is left to
    // remove.
    if (ActiveRideRegistrar* registrar = ActiveRideRegistrar::Existing())
        registrar->OnActiveRideChanged.Unsubscribe(this);
}

void DeactivateObjectWhenRideIsLoaded::rideChanged(rides::Ride* newRide, rides::Ride*)
{
    for (Object* object : objectsToDeactivate) {
        // Going straight from one ride to another keeps everything off, since just the new ride
        // counts. Empty entries are skipped.
        if (object)
            object->SetActive(!newRide);
    }
    for (Component* component : componentsToDeactivate) {
        if (component)
            component->SetEnabled(!newRide);
    }
}
