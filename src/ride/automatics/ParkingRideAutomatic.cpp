/*
 * Lets a derived program await its parking: park() gives the coordinator one order and then
 * suspends between polls, so nothing after the await runs before arrival.
 */
#include "ride/automatics/ParkingRideAutomatic.h"

void ParkingRideAutomatic::Describe(engine::Fields<ParkingRideAutomatic>& fields)
{
    fields.Inherit<AbstractRideAutomatic>();
    fields.Required("parkingCoordinator", &ParkingRideAutomatic::parkingCoordinator);
}

engine::Routine ParkingRideAutomatic::park()
{
    parkingCoordinator->Park();
    while (!parkingCoordinator->IsParked())
        co_await wait(2);
}

engine::Routine ParkingRideAutomatic::endAutomaticProgram()
{
    securityManager()->ForceStandstillSecure();
    co_return;
}
