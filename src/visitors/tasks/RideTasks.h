#pragma once

#include "ride/registry/Ride.h"
#include "visitors/tasks/TaskHelpers.h"

/// Base of the tasks that ask a ride. Without one, a condition fails and an action leaves its outputs alone.
class RideTask : public engine::Task {
public:
    static void Describe(engine::Fields<RideTask>& fields);

protected:
    RideTask() = default;

    rides::Ride* ride() const { return ComponentOn<rides::Ride>(rideObject); }

    /// The first on the ride or below it.
    template <class T>
    T* findOnRide() const
    {
        return ride() ? ride()->FindInChildren<T>() : nullptr;
    }

private:
    engine::ObjectVariable rideObject;
};

/// The shortest of the ride's queues that is not a shop's.
class FindRideWaitQueue : public RideTask {
public:
    static void Describe(engine::Fields<FindRideWaitQueue>& fields);

private:
    void OnStart() override;

    engine::ObjectVariable queueObject;
};

class ChooseRandomWaitPoint : public RideTask {
public:
    static void Describe(engine::Fields<ChooseRandomWaitPoint>& fields);

private:
    void OnStart() override;

    engine::ObjectVariable choosenWaitObject;
    engine::VectorVariable choosenWaitPosition;
};

/// Copies the ride's IRideBasedAIParameters, or the defaults, into variables.
class PullRideSpecificAIParameters : public RideTask {
public:
    static void Describe(engine::Fields<PullRideSpecificAIParameters>& fields);

private:
    void OnStart() override;

    engine::FloatVariable arrivalDistance;
    engine::FloatVariable exitPointSearchDistance;
    engine::FloatVariable durationOfCheapExit;
    engine::IntVariable exitPointNavMeshMask;
};

class AreSeatsFree : public RideTask {
    engine::TaskStatus OnUpdate() override;
};

class IsRideSeatingAvailable : public RideTask {
    engine::TaskStatus OnUpdate() override;
};

class AreRestraintsClosed : public RideTask {
    engine::TaskStatus OnUpdate() override;
};

/// The ride lets people off, and so does the seat, if there is one.
class IsRideUnseatingAvailable : public RideTask {
public:
    static void Describe(engine::Fields<IsRideUnseatingAvailable>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    engine::TransformVariable seatObject;
};

/// Reserves a seat until MarkSeatAsFree, or until the visitor is switched off. It fails when none is available.
class FindAndOccupySeat : public RideTask {
public:
    static void Describe(engine::Fields<FindAndOccupySeat>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    engine::TransformVariable seatTransform;
};
