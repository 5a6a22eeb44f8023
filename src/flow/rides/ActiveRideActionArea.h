#pragma once

#include "engine/physics/TriggerListener.h"
#include "ride/registry/Ride.h"

/// Beside a trigger below a ride: while the walker stands in it, that ride is the one in range. Leaving clears the ride
/// in range, also inside another area, so areas should not overlap.
class ActiveRideActionArea : public engine::Component, public engine::TriggerListener {
public:
    void OnTriggerEnter(engine::Collider& other) override { offer(myRide, other); }
    void OnTriggerLeave(engine::Collider& other) override { offer(nullptr, other); }

protected:
    void OnWake() override { myRide = rides::Ride::AssociatedRide(*this); }

private:
    static void offer(rides::Ride* ride, const engine::Collider& other);

    engine::Ref<rides::Ride> myRide;
};
