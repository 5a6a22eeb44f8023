#pragma once

#include "engine/scene/Component.h"

/// How visitors get on and off one ride.
class IRideBasedAIParameters {
public:
    virtual ~IRideBasedAIParameters() = default;

    /// Metres from which a visitor gets into the seat.
    virtual float SeatArrivalDistance() const = 0;
    /// Metres around the seat within which a visitor looks for a floor to step onto.
    virtual float ExitPointSearchDistance() const = 0;
    /// Seconds for which the way out counts as short.
    virtual float DurationOfCheapExit() const = 0;
    /// The navigation area of that floor; -1 for any.
    virtual int NavMeshExitNearestPointLayer() const = 0;
};

class RideBasedAIParameters : public engine::Component, public IRideBasedAIParameters {
public:
    static void Describe(engine::Fields<RideBasedAIParameters>& fields)
    {
        fields.Optional("durationOfCheapExit", &RideBasedAIParameters::durationOfCheapExit);
        fields.Optional("exitPointSearchDistance", &RideBasedAIParameters::exitPointSearchDistance);
        fields.Optional("seatArrivalDistance", &RideBasedAIParameters::seatArrivalDistance);
        fields.Optional("navMeshExitNearestLayer", &RideBasedAIParameters::navMeshExitNearestLayer);
    }

    float SeatArrivalDistance() const override { return seatArrivalDistance; }
    float ExitPointSearchDistance() const override { return exitPointSearchDistance; }
    float DurationOfCheapExit() const override { return durationOfCheapExit; }
    int NavMeshExitNearestPointLayer() const override { return navMeshExitNearestLayer; }

private:
    float durationOfCheapExit = 10;
    float exitPointSearchDistance = 1.5f;
    float seatArrivalDistance = 1.5f;
    int navMeshExitNearestLayer = -1;
};

/// For a ride that says nothing.
class DefaultRideBasedAIParameters : public IRideBasedAIParameters {
public:
    float SeatArrivalDistance() const override { return 2; }
    float ExitPointSearchDistance() const override { return 3; }
    float DurationOfCheapExit() const override { return 10; }
    int NavMeshExitNearestPointLayer() const override { return -1; }
};
