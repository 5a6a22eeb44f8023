/*
 * Starts all confetti spawners of the ride that is active at the moment of the click, and shows
 * the button when a new ride has at least one.
 */
#include "effects/panels/ConfettiButton.h"

#include "effects/flames/ConfettiSpawner.h"
#include "engine/content/Fields.h"
#include "engine/ui/controls/Control.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using namespace rides;

void ConfettiButton::Describe(Fields<ConfettiButton>& fields)
{
    fields.Required("button", &ConfettiButton::button);
}

void ConfettiButton::OnWake()
{
    // The ride is looked up at each click, so the handler needs no renewal when another ride
    // becomes active.
    button->OnClick.Subscribe(this, [] {
        if (const Ride* ride = ActiveRideRegistrar::Instance().ActiveRide())
            for (ConfettiSpawner* spawner : ride->FindAllInChildren<ConfettiSpawner>())
                spawner->StartDisplay();
    });
}

void ConfettiButton::RideChanged(Ride& newActiveRide, Ride*)
{
    if (button)
        button->GetObject().SetActive(newActiveRide.FindInChildren<ConfettiSpawner>() != nullptr);
}
