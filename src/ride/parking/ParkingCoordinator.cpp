/*
 * Parks a whole ride: resets the operator's inputs, starts each parking stage and then polls until
 * none is parking any more. The event at the end also comes when input broke the parking off, so
 * listeners that need to know have to ask IsParked.
 */
#include "ride/parking/ParkingCoordinator.h"

#include "engine/core/Living.h"
#include "ride/elements/RideElementGUISpecification.h"
#include "ride/registry/Ride.h"
#include "ride/values/OperatorInputs.h"

#include <algorithm>

namespace VLM::Simulations::KLT::RideControl::Parking {

using engine::Living;
using rides::AbstractParkableDecorator;

void ParkingCoordinator::Describe(engine::Fields<ParkingCoordinator>& fields)
{
    fields.Optional("parkValueDrivers", &ParkingCoordinator::parkValueDrivers);
}

void ParkingCoordinator::OnWake()
{
    if (!FindComponent<GUI::RideElementGUISpecification>())
        GetObject().Add<GUI::RideElementGUISpecification>().SetType(GUI::ElementType::PARK);
}

void ParkingCoordinator::OnStart()
{
    // An authored list wins; otherwise the stages under the ride's root are used.
    if (parkValueDrivers.empty())
        parkValueDrivers = rides::Ride::RootOf(*this).FindAllInChildren<AbstractParkableDecorator>();
}

void ParkingCoordinator::Park()
{
    for (AbstractParkableDecorator& stage : Living(parkValueDrivers)) {
        // Inputs go to rest before the stage parks, because a value other than 0 would end its
        // parking at the next read.
        if (auto* lever = stage.FindComponent<rides::SimpleFloatValueProvider>())
            lever->SetInputValue(0);
        if (auto* toggle = stage.FindComponent<rides::SimpleBoolValueProvider>())
            toggle->SetInputValue(false);
        stage.Park();
    }
    // A second call replaces the earlier wait, so the event is not raised twice.
    checkParkEndedRoutine.Stop();
    checkParkEndedRoutine = StartRoutine(checkParkEnded());
}

engine::Routine ParkingCoordinator::checkParkEnded()
{
    while (IsParking())
        co_await engine::Seconds(0.5f);
    OnParkStopped.Raise();
}

bool ParkingCoordinator::IsParked() const
{
    // True for an empty list, for which IsParking is false.
    return std::ranges::all_of(Living(parkValueDrivers), &AbstractParkableDecorator::IsParked);
}

bool ParkingCoordinator::IsParking() const
{
    return std::ranges::any_of(Living(parkValueDrivers), &AbstractParkableDecorator::IsParking);
}

} // namespace VLM::Simulations::KLT::RideControl::Parking
