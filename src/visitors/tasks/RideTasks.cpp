/*
 * Tasks that connect a visitor with a ride: they find a queue or waiting point, copy the ride's
 * settings into variables, check whether people may get on or off, and reserve a seat. The ride is
 * looked up through the variable again at each use, and its parts are searched for on it and below
 * it, so nothing is cached between runs. Conditions read the ride's state at that moment; a tree
 * that needs a later change has to ask again.
 */
#include "visitors/tasks/RideTasks.h"

#include "engine/core/Random.h"
#include "ride/security/IRideSecurityManager.h"
#include "visitors/poi/RidePoints.h"
#include "visitors/queues/VisitorClaims.h"
#include "visitors/seats/RideBasedAIParameters.h"
#include "visitors/seats/RideSeatingsRegister.h"

using namespace engine;
using rides::IRideSeatingSecurityChecker;

void RideTask::Describe(Fields<RideTask>& fields)
{
    fields.Required("rideObject", &RideTask::rideObject);
}

void FindRideWaitQueue::Describe(Fields<FindRideWaitQueue>& fields)
{
    fields.Inherit<RideTask>();
    fields.Required("queueObject", &FindRideWaitQueue::queueObject);
}

void FindRideWaitQueue::OnStart()
{
    if (!ride())
        return;
    const AgentQueue* shortest = nullptr;
    for (const AgentQueue* queue : ride()->FindAllInChildren<AgentQueue>()) {
        // A queue below an InteractionPOI belongs to that point and not to the ride's entrance. Of
        // queues with equal length the first found wins: lengths 3, 1 and 1 give the second.
        if (!queue->FindInParents<InteractionPOI>() && (!shortest || queue->Length() < shortest->Length()))
            shortest = queue;
    }
    // A ride without a suitable queue clears the variable, while a missing ride leaves the old one
    // in place.
    queueObject.Set(shortest ? &shortest->GetObject() : nullptr);
}

void ChooseRandomWaitPoint::Describe(Fields<ChooseRandomWaitPoint>& fields)
{
    fields.Inherit<RideTask>();
    fields.Optional("choosenWaitObject", &ChooseRandomWaitPoint::choosenWaitObject);
    fields.Optional("choosenWaitPosition", &ChooseRandomWaitPoint::choosenWaitPosition);
}

void ChooseRandomWaitPoint::OnStart()
{
    const auto points = ride() ? ride()->FindAllInChildren<RideWaitingPoint>() : Refs<RideWaitingPoint>{};
    // Random::Index needs at least one point to pick from. On this way out both outputs keep their
    // earlier values, so they may still name a point from a previous run.
    if (points.empty())
        return;
    const RideWaitingPoint& point = *points[Random::Index(points.size())];
    choosenWaitObject.Set(point.GetObject());
    choosenWaitPosition.Set(point.Position());
}

void PullRideSpecificAIParameters::Describe(Fields<PullRideSpecificAIParameters>& fields)
{
    using Self = PullRideSpecificAIParameters;
    fields.Inherit<RideTask>();
    fields.Optional("arrivalDistance", &Self::arrivalDistance);
    fields.Optional("exitPointSearchDistance", &Self::exitPointSearchDistance);
    fields.Optional("durationOfCheapExit", &Self::durationOfCheapExit);
    fields.Optional("exitPointNavMeshMask", &Self::exitPointNavMeshMask);
}

void PullRideSpecificAIParameters::OnStart()
{
    if (!ride())
        return;
    // Lives until the end of the method, because the reference below may be bound to it. A ride
    // with its own parameters replaces the defaults as a whole; the two are not mixed value by
    // value.
    const DefaultRideBasedAIParameters defaults;
    const auto* own = findOnRide<IRideBasedAIParameters>();
    const IRideBasedAIParameters& parameters = own ? *own : defaults;
    arrivalDistance.Set(parameters.SeatArrivalDistance());
    exitPointSearchDistance.Set(parameters.ExitPointSearchDistance());
    durationOfCheapExit.Set(parameters.DurationOfCheapExit());
    exitPointNavMeshMask.Set(parameters.NavMeshExitNearestPointLayer());
}

TaskStatus AreSeatsFree::OnUpdate()
{
    const auto* seats = findOnRide<IRideSeatedPeopleCount>();
    return SuccessIf(seats && seats->RemainingSeatCount() != 0);
}

TaskStatus IsRideSeatingAvailable::OnUpdate()
{
    const auto* security = findOnRide<IRideSeatingSecurityChecker>();
    // A ride without a security checker counts as closed to boarding, not as open.
    return SuccessIf(security && security->RideIsSecureForSeating());
}

TaskStatus AreRestraintsClosed::OnUpdate()
{
    const auto* security = findOnRide<IRideSeatingSecurityChecker>();
    return SuccessIf(security && security->IsClosed());
}

void IsRideUnseatingAvailable::Describe(Fields<IsRideUnseatingAvailable>& fields)
{
    fields.Inherit<RideTask>();
    fields.Optional("seatObject", &IsRideUnseatingAvailable::seatObject);
}

TaskStatus IsRideUnseatingAvailable::OnUpdate()
{
    const auto* security = findOnRide<IRideSeatingSecurityChecker>();
    const auto* seat = ComponentOn<IRideSeat>(seatObject);
    // Getting off depends on the same ride check as getting on. The seat can only add a refusal:
    // if the variable holds no IRideSeat, the ride alone decides.
    return SuccessIf(security && security->RideIsSecureForSeating() && (!seat || seat->CanBeLeft()));
}

void FindAndOccupySeat::Describe(Fields<FindAndOccupySeat>& fields)
{
    fields.Inherit<RideTask>();
    fields.Required("seatTransform", &FindAndOccupySeat::seatTransform);
}

TaskStatus FindAndOccupySeat::OnUpdate()
{
    auto* registry = findOnRide<IRideSeatRegistry>();
    IRideSeat* seat = registry ? registry->FindSeat() : nullptr;
    if (seat) {
        // The claim records which seat this visitor holds, and MarkSeatAsFree clears it again.
        // When no seat is found, both the claim and seatTransform stay as they were.
        Owner().FindOrAdd<VisitorClaims>().seat = seat;
        seatTransform.Set(&seat->transform());
    }
    return SuccessIf(seat != nullptr);
}
