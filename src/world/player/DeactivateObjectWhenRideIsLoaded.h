#pragma once

#include "ride/registry/Ride.h"

/// Switches things off when a ride becomes active, and on when none is any more. It acts on changes only.
class DeactivateObjectWhenRideIsLoaded : public engine::Component {
public:
    static void Describe(engine::Fields<DeactivateObjectWhenRideIsLoaded>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void rideChanged(rides::Ride* newRide, rides::Ride* oldRide);

    engine::Refs<engine::Object> objectsToDeactivate;
    engine::Refs<engine::Component> componentsToDeactivate;
};
