#pragma once

#include "ride/registry/Ride.h"

class ILoader;

/// Below a ride: turns its scene into a VR experience when the menu asked for one, and else removes its own object.
class MZ8_VRModeManager : public engine::Component {
public:
    static void Describe(engine::Fields<MZ8_VRModeManager>& fields);

    /// The menu's wish for the next ride scene.
    static bool UseVrMode();
    static void SetUseVrMode(bool use);

    void NextCamera();
    /// Runs the ride's automatic program.
    void StartExperience();
    void BackToMainMenu();
    /// There is no tracked head whose direction could drift.
    void Recenter() {}

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void prepareRide();
    engine::Routine removeDisplay(ILoader& loader);
    void activateCamera(std::size_t index);

    /// The viewpoints.
    engine::Refs<engine::Object> cameraObjects;
    std::vector<std::string> objectNamesToDestroy;
    engine::Refs<engine::Object> objectsToDestroyInVR;

    engine::Ref<rides::Ride> associateRide;
    engine::Once noProgram;
};

/// Marks a camera of the VR set-up.
class VRCam : public engine::Component {};
