#pragma once

#include "ride/parking/ParkingCoordinator.h"
#include "ride/security/IRideSecurityManager.h"

namespace VLM::Simulations::KLT::RideControl::Security {

/// Starts the automatic that opens when, between two of its checks, the ride has both become parked and ceased to be
/// secure for riding. The security manager adds it; on a ride that cannot park it removes itself.
class ActivateRideStandstillAutomaticWhenRideHasBeenParked : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine watch();

    bool wasRideSecure = false;
    engine::Ref<Parking::IParkingCoordinator> parkingCoordinator;
    engine::Ref<IRideSecurityManager> securityManager;
};

} // namespace VLM::Simulations::KLT::RideControl::Security
