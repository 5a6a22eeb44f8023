/*
 * Switches off the renderers below one seat while the component is enabled, and remembers them so
 * that just these come back on. attachToSeat finds the seat and subscribes to its occupation; each
 * change then either starts hideOnceSeated or restores the renderers and forgets them. Disabling
 * unsubscribes first and restores afterwards.
 */
#include "visitors/seats/CameraSeatHider.h"

#include "engine/core/Lists.h"
#include "engine/render/Renderer.h"
#include "ride/registry/Ride.h"
#include "visitors/seats/RideSeat.h"

using namespace engine;

void CameraSeatHider::Describe(Fields<CameraSeatHider>& fields)
{
    fields.Optional("associatedSeat", &CameraSeatHider::associatedSeat);
}

void CameraSeatHider::ShowOccupant()
{
    // Ends a hideOnceSeated that still waits for a visitor whose booking was given up.
    StopAllRoutines();
    for (Renderer* renderer : OccupantRenderers) {
        // A renderer may have been destroyed since it was hidden.
        if (renderer)
            renderer->SetEnabled(true);
    }
}

void CameraSeatHider::RemoveOccupantFromSeat()
{
    ShowOccupant();
    OccupantRenderers.clear();
}

void CameraSeatHider::OnDisable()
{
    if (associatedSeat)
        associatedSeat->OnOccupationChanged.Unsubscribe(this);
    RemoveOccupantFromSeat();
}

Routine CameraSeatHider::attachToSeat()
{
    // The seats may have yet to be cloned.
    co_await NextFrame();
    // A seat found once is kept for the next time the camera is enabled.
    if (!associatedSeat)
        associatedSeat = findNearestSeat();
    if (!associatedSeat) {
        Log::Error("POV OnRide Camera doesnt have an associated seat");
        co_return;
    }
    associatedSeat->OnOccupationChanged.Subscribe(this, &CameraSeatHider::followOccupation);
    // The event tells only of later changes, so whoever sits here already is dealt with at once.
    hideOccupant();
    followOccupation();
}

RideSeat* CameraSeatHider::findNearestSeat() const
{
    Refs<RideSeat> seats = rides::Ride::RootOf(*this).FindAllInChildren<RideSeat>();
    SortBy(seats,
           [this](RideSeat* seat) { return Distance(seat->GetTransform().Position(), GetTransform().Position()); });
    // A ride without seats gives null, which attachToSeat logs.
    return seats.empty() ? nullptr : seats.front().Get();
}

void CameraSeatHider::followOccupation()
{
    if (associatedSeat->Occupied())
        StartRoutine(hideOnceSeated());
    else
        RemoveOccupantFromSeat();
}

Routine CameraSeatHider::hideOnceSeated()
{
    // A seat that is only booked stays in view until its visitor sits on it.
    while (associatedSeat && associatedSeat->GetTransform().ChildCount() == 0)
        co_await NextFrame();
    // The loop also ends when the seat itself has gone during the wait.
    if (associatedSeat)
        hideOccupant();
}

void CameraSeatHider::hideOccupant()
{
    // What is off already must not come on when the rest is shown again.
    for (Renderer* renderer : associatedSeat->FindAllInChildren<Renderer>()) {
        if (renderer->IsEnabled()) {
            renderer->SetEnabled(false);
            OccupantRenderers.emplace_back(renderer);
        }
    }
}
