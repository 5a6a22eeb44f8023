#pragma once

#include "ride/registry/Ride.h"
#include "world/cameras/RideCameraChange.h"

/// Shows one camera of its ride for as long as the operator holds a key. It belongs on an object that stays active.
class TemporaryCameraActivation : public engine::Component {
public:
    static void Describe(engine::Fields<TemporaryCameraActivation>& fields);

protected:
    void OnStart() override;

private:
    void followActiveRide();
    void showFocus();
    void endFocus();

    /// By default the ride's first camera that is tagged "pultcam".
    engine::Ref<RideCamera> cameraToActivate;
    std::string mappingKey = "OperatorPanelCamera";

    engine::Ref<rides::Ride> myRide;
    engine::Ref<RideCameraChange> cameraChange;
    engine::Ref<AbstractRideCamera> lastCamera;
};
