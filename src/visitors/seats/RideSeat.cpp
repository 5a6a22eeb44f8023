/*
 * Keeps the occupied and finallySeated flags of a seat, raises an event for the first, and enters
 * the seat in the register of the ride above it.
 */
#include "visitors/seats/RideSeat.h"

#include "ride/registry/Ride.h"
#include "visitors/seats/RideSeatingsRegister.h"

void RideSeat::Describe(engine::Fields<RideSeat>& fields)
{
    fields.Optional("availabilityConstraintThatNeedsToApply", &RideSeat::availabilityConstraintThatNeedsToApply);
}

void RideSeat::OnStart()
{
    const rides::Ride* ride = rides::Ride::AssociatedRide(*this);
    if (auto* registry = ride ? ride->FindComponent<IRideSeatRegistry>() : nullptr)
        registry->RegisterSeat(*this);
    else
        engine::Log::Warning("{}: nobody will sit here, since no ride with a seat register lies above it", Path());
}

bool RideSeat::CanBeLeft() const
{
    // A seat without a constraint can be entered and left at any time.
    return !availabilityConstraintThatNeedsToApply || availabilityConstraintThatNeedsToApply->Applies();
}

void RideSeat::FreeUp()
{
    setOccupied(false);
    finallySeated = false;
}

void RideSeat::setOccupied(bool taken)
{
    // Listeners such as CameraSeatHider ask Occupied() during the event, so the flag has to change
    // first.
    occupied = taken;
    OnOccupationChanged.Raise(*this, taken);
}
