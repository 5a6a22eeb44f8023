/*
 * Passes a developer's requests on to the ActiveRideRegistrar singleton, either as operations or
 * through a flag that is polled in each frame.
 */
#include "ride/registry/DebugChangeRide.h"

using namespace rides;

void DebugChangeRide::Describe(engine::Fields<DebugChangeRide>& fields)
{
    fields.Optional("setNull", &DebugChangeRide::setNull);
    fields.Operation("switchride", &DebugChangeRide::switchride);
    fields.Operation("leaveRide", &DebugChangeRide::leaveRide);
}

void DebugChangeRide::switchride(engine::Ref<Ride> ride)
{
    ActiveRideRegistrar::Instance().SetActiveRide(ride);
}

void DebugChangeRide::leaveRide()
{
    ActiveRideRegistrar::Instance().SetRideInRange(nullptr);
}

void DebugChangeRide::OnFrame()
{
    // Reading the flag also resets it, so setting it once clears the active ride once, not in
    // every frame.
    if (std::exchange(setNull, false))
        switchride(nullptr);
}
