#pragma once

#include "ride/registry/ActiveRideRegistrar.h"

/// Lets a developer's controls hand the operator any ride, without the walk there.
class DebugChangeRide : public engine::Component {
public:
    static void Describe(engine::Fields<DebugChangeRide>& fields);

    void switchride(engine::Ref<rides::Ride> ride);
    /// Clears the ride in range, as walking away does.
    void leaveRide();

    /// Set it to have the next frame clear the active ride.
    bool setNull = false;

protected:
    void OnFrame() override;
};
