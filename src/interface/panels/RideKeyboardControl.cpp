/*
 * Binds named keyboard inputs to the active ride and takes them away when the ride is left or
 * replaced. mapRide goes through motors, switches and parking, and gives each a callback that
 * holds a reference to its target and tests it when the key is used. Value changes go out as
 * commands through execute, while parking is called directly. registeredKeyMappings keeps the
 * names so that RideDeactivated can remove them.
 */
#include "interface/panels/RideKeyboardControl.h"

#include "ride/commands/ValueCommands.h"
#include "ride/parking/ParkingCoordinator.h"

namespace VLM::Simulations::KLT::InputHandling::Keyboard {

using namespace engine;
using namespace rides;

namespace {

/// Empty, the name of no input, for a switch that has no key.
const char* KeyOf(ElementType type)
{
    switch (type) {
    case ElementType::BRAKE: return "Brake";
    case ElementType::HUB: return "Lift";
    case ElementType::PODEST: return "LiftDown";
    case ElementType::RESTRAINTS: return "Restraints";
    case ElementType::LOOPING: return "Loop";
    default: return "";
    }
}

} // namespace

void RideKeyboardControl::RideChanged(Ride& newActiveRide, Ride*)
{
    // The operator may go from one ride straight to another. A key that only the earlier ride had would still work
    // that ride, through the new ride's executer.
    RideDeactivated();
    mapRide(newActiveRide);
}

void RideKeyboardControl::mapRide(const Ride& ride)
{
    mapMotors(ride);
    mapSwitches(ride);
    if (const Ref<ParkingCoordinator> parking = ride.FindInChildren<ParkingCoordinator>()) {
        const auto park = [parking] {
            if (parking)
                parking->Park();
        };
        mapKeyboard({.key = "Park", .onKeyUp = park});
    }
}

void RideKeyboardControl::mapMotors(const Ride& ride)
{
    int number = 0;
    for (const Ref<SimpleFloatValueProvider>& input : findControlableRideElements<SimpleFloatValueProvider>(ride)) {
        const auto push = [this, input](float axis) {
            // Scaling by the frame's time makes the axis a rate per second: at axis 1 and a frame
            // of 0.02 seconds, one call adds 0.02 to the input.
            if (input)
                execute<SetFloatValueCommand>(input, input->InputValue() + Time::Delta() * axis);
        };
        // The number is raised before use, so the first input is Engine1. A stage shares its
        // motor's number: if only the second input has one, there is an EngineActivation2 but no
        // EngineActivation1.
        mapKeyboard({.key = fmt::format("Engine{}", ++number), .onAxis = push});

        if (const Ref<ActivatableElementValueDecorator> stage =
                input->FindComponent<ActivatableElementValueDecorator>()) {
            const auto flip = [this, stage] {
                if (stage)
                    execute<ActivateElementCommand>(stage, !stage->IsTurnedOn());
            };
            mapKeyboard({.key = fmt::format("EngineActivation{}", number), .onKeyUp = flip});
        }
    }
}

void RideKeyboardControl::mapSwitches(const Ride& ride)
{
    for (const Ref<SimpleBoolValueProvider>& input : findControlableRideElements<SimpleBoolValueProvider>(ride)) {
        // The state is read when the key comes up, not when it is mapped, so the flip also fits a
        // change made elsewhere in the meantime.
        const auto flip = [this, input] {
            if (input)
                execute<SetBoolValueCommand>(input, !input->InputValue());
        };
        mapKeyboard({.key = KeyOf(RideElementGUIHelper::SpecificationForElement(*input)->Type()), .onKeyUp = flip});
    }
}

void RideKeyboardControl::mapKeyboard(KeyMapping mapping)
{
    // The key is copied first, since the next line moves the mapping away.
    registeredKeyMappings.push_back(mapping.key);
    KeyboardInputProcessor::Instance().UpdateKeyMapping(this, std::move(mapping));
}

void RideKeyboardControl::RideDeactivated()
{
    // Without a processor there is nothing to remove from, but the list is emptied all the same.
    // Names left in it would be removed once more at the next change.
    if (KeyboardInputProcessor* keyboard = KeyboardInputProcessor::Existing())
        for (const std::string& key : registeredKeyMappings)
            keyboard->RemoveKeyMapping(key);
    registeredKeyMappings.clear();
}

} // namespace VLM::Simulations::KLT::InputHandling::Keyboard
