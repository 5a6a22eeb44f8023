#pragma once

#include "foundation/core/SingletonComponent.h"
#include "ride/registry/Ride.h"

namespace VLM::Games::KLT::RideManagement {

/// Carries the new active ride and the old one; either may be null.
using ActiveRideChanged = engine::Event<Ride*, Ride*>;
/// Carries null when no ride is in range any more.
using ActiveRideInRange = engine::Event<Ride*>;

/// Knows the ride that the operator controls and the ride that the player stands at. It ends with the loaded scenes.
class ActiveRideRegistrar : public SingletonComponent<ActiveRideRegistrar> {
public:
    Ride* ActiveRide() const { return activeRide; }
    Ride* NextRideInRange() const { return nextRideInRange; }

    void SetActiveRide(Ride* ride);
    void SetRideInRange(Ride* ride);
    /// Does nothing while no ride is in range.
    void ActivateRideInRange();

    /// Both are raised by every set, also when the ride stays the same.
    ActiveRideChanged OnActiveRideChanged;
    ActiveRideInRange OnRideInRangeChanged;

protected:
    bool dontDestroyOnLoad() const override { return false; }

private:
    engine::Ref<Ride> activeRide;
    engine::Ref<Ride> nextRideInRange;
};

} // namespace VLM::Games::KLT::RideManagement
