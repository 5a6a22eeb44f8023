#pragma once

#include "foundation/input/KeyboardInputProcessor.h"
#include "interface/panels/AbstractRideControlablesGenerator.h"

namespace VLM::Simulations::KLT::InputHandling::Keyboard {

/// Works the active ride by named inputs: "Engine1" and "EngineActivation1" onwards for its float inputs in the
/// panel's order, "Brake", "Lift", "LiftDown", "Restraints" and "Loop" for its switches, and "Park".
class RideKeyboardControl : public AbstractRideControlablesGenerator {
protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride*) override;
    void RideDeactivated() override;
    void RideReactivated(rides::Ride& ride) override { mapRide(ride); }

private:
    void mapRide(const rides::Ride& ride);
    void mapMotors(const rides::Ride& ride);
    void mapSwitches(const rides::Ride& ride);
    void mapKeyboard(KeyMapping mapping);

    std::vector<std::string> registeredKeyMappings;
};

} // namespace VLM::Simulations::KLT::InputHandling::Keyboard
