#pragma once

#include "world/cameras/RideCamera.h"

class CameraChange;

/// Switches between a ride's cameras. Lists are in tree order, and leave out the customization camera.
class IRideCameraChange {
public:
    virtual ~IRideCameraChange() = default;

    /// The one that was shown last, also when all are off by now.
    virtual AbstractRideCamera* CurrentCamera() const = 0;
    virtual engine::Refs<RideCamera> RideCamerasOfType(RideCamera::RideCameraType type) const = 0;
    virtual engine::Refs<RideCamera> AllRideCameras() const = 0;
    /// Null switches all off.
    virtual void ActivateRideCamera(AbstractRideCamera* cam) = 0;

    /// Another camera is shown. CurrentCamera is still the one before.
    engine::Event<AbstractRideCamera*> OnCameraChanged;
};

/// Sits on a ride's root. Its cameras are those that are active below it when it wakes; all are off from its start,
/// and again whenever no ride is operated.
class RideCameraChange : public engine::Component, public IRideCameraChange {
public:
    AbstractRideCamera* CurrentCamera() const override { return currentCamera; }
    engine::Refs<RideCamera> RideCamerasOfType(RideCamera::RideCameraType type) const override;
    engine::Refs<RideCamera> AllRideCameras() const override;
    void ActivateRideCamera(AbstractRideCamera* cam) override;

    /// Returns from the customization camera.
    void RestoreLastActiveRideCam() { ActivateRideCamera(lastActiveRideCam); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { followActiveRide(); }
    void OnDisable() override;

private:
    void followActiveRide();
    void noteSwitch(engine::Camera& camera);

    engine::Ref<CameraChange> camChange;
    engine::Refs<AbstractRideCamera> rideCameras;
    engine::Ref<AbstractRideCamera> currentCamera;
    engine::Ref<RideCamera> lastActiveRideCam;
};
