/*
 * Stores the active ride and the ride in range, and raises each event after the change, so that
 * listeners who ask the registrar get the new ride.
 */
#include "ride/registry/ActiveRideRegistrar.h"

namespace VLM::Games::KLT::RideManagement {

void ActiveRideRegistrar::SetActiveRide(Ride* ride)
{
    Ride* oldRide = std::exchange(activeRide, ride);
    OnActiveRideChanged.Raise(ride, oldRide);
}

void ActiveRideRegistrar::SetRideInRange(Ride* ride)
{
    nextRideInRange = ride;
    OnRideInRangeChanged.Raise(ride);
}

void ActiveRideRegistrar::ActivateRideInRange()
{
    // The ride stays in range after it becomes active.
    if (nextRideInRange)
        SetActiveRide(nextRideInRange);
}

} // namespace VLM::Games::KLT::RideManagement
