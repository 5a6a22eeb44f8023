/*
 * Passes the value of one slider on to the fog machines or the flamethrowers of the active ride.
 * Enabling a panel gathers the devices and then subscribes to the slider; each change goes through
 * the virtual amountChanged to the gathered list, and disabling ends the subscription. The list is
 * not renewed while the panel stays open.
 */
#include "effects/panels/KLT4_EmitterOptions.h"

#include "effects/flames/Flamethrower.h"
#include "effects/fog/FogMachine.h"
#include "engine/content/Fields.h"
#include "engine/core/Living.h"
#include "engine/ui/controls/Slider.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;

namespace {

template <class Device>
Refs<Device> DevicesOfActiveRide()
{
    const rides::Ride* ride = rides::ActiveRideRegistrar::Instance().ActiveRide();
    // Without an active ride the list is empty, so the panel still opens but its slider moves
    // nothing.
    return ride ? ride->FindAllInChildren<Device>() : Refs<Device>();
}

} // namespace

void KLT4_AbstractEmitterOptionsGUI::Describe(Fields<KLT4_AbstractEmitterOptionsGUI>& fields)
{
    fields.Inherit<KLT4_AbstractEffectOptionsGUI>();
    fields.Required("amountSlider", &KLT4_AbstractEmitterOptionsGUI::amountSlider);
}

void KLT4_AbstractEmitterOptionsGUI::OnEnable()
{
    // The handler is virtual, so this one subscription reaches the fog or the flame version.
    if (amountSlider)
        amountSlider->OnValueChanged.Subscribe(this, &KLT4_AbstractEmitterOptionsGUI::amountChanged);
}

void KLT4_AbstractEmitterOptionsGUI::OnStart()
{
    if (amountSlider)
        amountSlider->SetValue(0);
}

void KLT4_AbstractEmitterOptionsGUI::OnDisable()
{
    if (amountSlider)
        amountSlider->OnValueChanged.Unsubscribe(this);
}

void KLT4_FogOptionsGUI::OnEnable()
{
    // The list is filled before the base subscribes, so the first change of the slider already
    // finds this ride's machines.
    refreshFogMachines();
    KLT4_AbstractEmitterOptionsGUI::OnEnable();
}

void KLT4_FogOptionsGUI::refreshFogMachines()
{
    fogMachines = DevicesOfActiveRide<FogMachine>();
    // The density written is the one just read, so the amount stays as it was; the call is made
    // for the switching on or off that comes with it.
    for (FogMachine& machine : Living(fogMachines))
        machine.SetFogDensity(machine.FogDensity());
}

void KLT4_FogOptionsGUI::amountChanged(float amount)
{
    for (FogMachine& machine : Living(fogMachines))
        machine.SetFogDensity(amount);
}

void KLT4_FlamethrowerOptionsGUI::OnEnable()
{
    refreshFlamethrowers();
    KLT4_AbstractEmitterOptionsGUI::OnEnable();
}

void KLT4_FlamethrowerOptionsGUI::refreshFlamethrowers()
{
    flamethrowers = DevicesOfActiveRide<Flamethrower>();
    // As with the fog machines, each one gets its own height back, not the slider's.
    for (Flamethrower& flamethrower : Living(flamethrowers))
        flamethrower.SetHeightPercentage(flamethrower.HeightPercentage());
}

void KLT4_FlamethrowerOptionsGUI::amountChanged(float amount)
{
    for (Flamethrower& flamethrower : Living(flamethrowers))
        flamethrower.SetHeightPercentage(amount);
}
