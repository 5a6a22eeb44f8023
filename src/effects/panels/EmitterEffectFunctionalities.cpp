/*
 * Ties a panel's switch and slider, and a key, to all fog machines or flamethrowers of a ride. The
 * derived classes hand connect a getter and a setter for the amount; connect wires the controls,
 * remembers the ride and maps the key. The key moves the switch and not the devices, so both ways
 * of switching run through the same handler.
 */
#include "effects/panels/EmitterEffectFunctionalities.h"

#include "effects/flames/Flamethrower.h"
#include "effects/fog/FogMachine.h"
#include "engine/core/Living.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/input/KeyboardInputProcessor.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using namespace rides;

void AbstractEmitterEffectFunctionality::OnEnable()
{
    ActiveRideRegistrar::Instance().OnActiveRideChanged.Subscribe(
        this, &AbstractEmitterEffectFunctionality::InstanceOnOnActiveRideChanged);
}

void AbstractEmitterEffectFunctionality::OnDisable()
{
    // Existing can return null, in which case there is no subscription left to remove.
    if (ActiveRideRegistrar* rideRegistrar = ActiveRideRegistrar::Existing())
        rideRegistrar->OnActiveRideChanged.Unsubscribe(this);
}

// Defined in this source file because its callers are here too; a derived class elsewhere could
// not instantiate it.
template <class Device>
void AbstractEmitterEffectFunctionality::connect(Object& panel, const EffectSpecifications& effects,
                                                 float (Device::*amount)() const, void (Device::*setAmount)(float))
{
    const Refs<Device> devices = DevicesOf<Device>(effects, MyEffectType());
    auto* slider = panel.FindInChildren<ui::Slider>();
    toggle = panel.FindInChildren<ui::Toggle>();
    if (devices.empty() || !slider || !toggle)
        return;
    const Device& first = *devices.front();

    // Both handlers are attached before the starting values are set, so a change raised by SetOn
    // or SetValue carries the first device's state to the others. Living passes over devices that
    // have gone since the list was made.
    toggle->OnValueChanged.Subscribe(this, [devices](bool on) {
        for (Device& device : Living(devices))
            device.SetEmitting(on);
    });
    toggle->SetOn(first.Emitting());
    slider->OnValueChanged.Subscribe(this, [devices, setAmount](float value) {
        for (Device& device : Living(devices))
            (device.*setAmount)(value);
    });
    slider->SetValue((first.*amount)());

    // Kept for InstanceOnOnActiveRideChanged, which maps the key again when this ride becomes
    // active.
    ride = Ride::AssociatedRide(first);
    createKeyboardMapping();
}

void AbstractEmitterEffectFunctionality::InstanceOnOnActiveRideChanged(Ride* newRide, Ride*)
{
    // The null test matters before any panel is wired: ride is then null as well, and the two
    // would compare equal.
    if (newRide && newRide == ride)
        createKeyboardMapping();
    else if (auto* keyboard = KeyboardInputProcessor::Existing(); keyboard && !newRide)
        keyboard->RemoveKeyMapping(key);
}

void AbstractEmitterEffectFunctionality::createKeyboardMapping()
{
    KeyboardInputProcessor::Instance().UpdateKeyMapping(
        this, {.key = key, .onKeyDown = [this] { setEmitting(true); }, .onKeyUp = [this] { setEmitting(false); }});
}

void AbstractEmitterEffectFunctionality::setEmitting(bool on)
{
    // The toggle is null once its panel has been deleted, so a key pressed after that does
    // nothing.
    if (toggle && ActiveRideRegistrar::Instance().ActiveRide())
        toggle->SetOn(on);
}

void FogEffectFunctionality::createPanelFunctionality(Object& panel, const EffectSpecifications& effects)
{
    // Device is deduced from the member pointers, so the slider's value goes to SetFogDensity on
    // each machine unchanged.
    connect(panel, effects, &FogMachine::FogDensity, &FogMachine::SetFogDensity);
}

void FlamethrowerEffectFunctionality::createPanelFunctionality(Object& panel, const EffectSpecifications& effects)
{
    // Here the slider sets the height of the flames, while the switch and key work as they do for
    // fog.
    connect(panel, effects, &Flamethrower::HeightPercentage, &Flamethrower::SetHeightPercentage);
}
