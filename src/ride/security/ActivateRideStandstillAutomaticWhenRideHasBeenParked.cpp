/*
 * Polls the ride about five times a second and compares each reading with the one before. The
 * coordinator and the manager are looked up on enabling, and the routine starts only if both were
 * found, so watch() uses them without a check.
 */
#include "ride/security/ActivateRideStandstillAutomaticWhenRideHasBeenParked.h"

#include "ride/registry/Ride.h"

namespace VLM::Simulations::KLT::RideControl::Security {

void ActivateRideStandstillAutomaticWhenRideHasBeenParked::OnEnable()
{
    const engine::Transform& root = rides::Ride::RootOf(*this);
    parkingCoordinator = root.FindInChildren<Parking::IParkingCoordinator>();
    securityManager = root.FindInChildren<IRideSecurityManager>();
    if (parkingCoordinator && securityManager)
        StartRoutine(watch());
    else
        engine::Destroy(this);
}

engine::Routine ActivateRideStandstillAutomaticWhenRideHasBeenParked::watch()
{
    // Starts as parked, so that a ride already parked at the first check does not count as just
    // parked.
    bool lastParkedState = true;
    co_await engine::Seconds(5);
    while (true) {
        co_await engine::Seconds(0.2f);
        const bool rideSecure = securityManager->IsRideSecure();
        if (parkingCoordinator->IsParked() && !lastParkedState && wasRideSecure && !rideSecure)
            securityManager->AutoStandstillSecure();
        lastParkedState = parkingCoordinator->IsParked();
        wasRideSecure = rideSecure;
    }
}

} // namespace VLM::Simulations::KLT::RideControl::Security
