#pragma once

#include "engine/scene/Component.h"

/// Makes a game of a ride's scene that was loaded without the walking fairground: it adds the sky, the display and
/// the ground, shows the ride's first camera, and puts the player in charge of the ride.
class IsolatedRideTestMode : public engine::Component {
public:
    static bool IsStandaloneRide();

protected:
    void OnWake() override;

private:
    engine::Routine setUp();
};

/// Writes the version and the commit into the text beside it: "v1.2.0 [3fa9c1]".
class VersionNumberDisplay : public engine::Component {
public:
    engine::Status Validate() const override;

protected:
    void OnStart() override;
};

/// Switches the VR display mode off as it wakes, and removes itself.
class DeactivateVirtualReality : public engine::Component {
protected:
    void OnWake() override;
};
