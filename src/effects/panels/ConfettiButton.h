#pragma once

#include "interface/panels/AbstractRideControlablesGenerator.h"

namespace engine::ui {
class Button;
}

/// Lets a button start the confetti of the active ride, and hides the button for a ride without any.
class ConfettiButton : public AbstractRideControlablesGenerator {
public:
    static void Describe(engine::Fields<ConfettiButton>& fields);

protected:
    void OnWake() override;
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;

private:
    engine::Ref<engine::ui::Button> button;
};
