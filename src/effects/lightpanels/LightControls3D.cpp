/*
 * Connects the buttons and switches of a ride's control desk with the lights of the ride the desk
 * belongs to, whichever ride is active. The spotlight buttons are subscribed on waking and all
 * lead to choose, which does nothing until OnStart has found the controller. The running-light
 * switches are made in OnStart, one for each light found then.
 */
#include "effects/lightpanels/LightControls3D.h"

#include "effects/lights/ISpotlightsController.h"
#include "effects/runninglights/ISwitchableRunningLight.h"
#include "engine/lettering/WorldText.h"
#include "interface/console/DeskLabels.h"
#include "ride/registry/Ride.h"

namespace VLM::Games::KLT::ControlConsole {

using RideSpotlightColors::ColorName;

void Light3DControls::Describe(engine::Fields<Light3DControls>& fields)
{
    fields.Required("red", &Light3DControls::red);
    fields.Required("yellow", &Light3DControls::yellow);
    fields.Required("blue", &Light3DControls::blue);
    fields.Required("green", &Light3DControls::green);
    fields.Required("white", &Light3DControls::white);
    fields.Required("magenta", &Light3DControls::magenta);
    fields.Required("off", &Light3DControls::off);
}

void Light3DControls::OnWake()
{
    // The off button carries no colour, which choose takes as the order to switch off.
    const std::pair<ControlButton3D*, std::optional<ColorName>> choices[]{
        {yellow, ColorName::YELLOW}, {red, ColorName::RED},         {blue, ColorName::BLUE}, {green, ColorName::GREEN},
        {white, ColorName::WHITE},   {magenta, ColorName::MAGENTA}, {off, std::nullopt},
    };
    // The name is copied into the listener, because the array ends with this method.
    for (const auto& choice : choices)
        choice.first->ButtonPressEnded.Subscribe(this, [this, name = choice.second] { choose(name); });
}

void Light3DControls::OnStart()
{
    spotlightsController = rides::Ride::RootOf(*this).FindInChildren<ISpotlightsController>();
    if (!spotlightsController)
        engine::Log::Warning("{} does nothing: its ride has no spotlight controller", Path());
}

void Light3DControls::choose(std::optional<ColorName> name)
{
    // The subscription outlasts a disabling of this component, so a press can still arrive then
    // and is dropped here.
    if (!IsActiveAndEnabled() || !spotlightsController)
        return;
    // The number of states is kept and each gets the same value: with four spotlights, red gives
    // four times true and off four times false. Off leaves the colours as they were.
    std::vector<bool>& states = spotlightsController->GetOnStates();
    states.assign(states.size(), name.has_value());
    spotlightsController->SetOnState(states, true);
    if (name)
        spotlightsController->SetColors(std::vector(2, RideSpotlightColors::ColorForName(*name)));
}

void RunningLights3DControls::Describe(engine::Fields<RunningLights3DControls>& fields)
{
    fields.Required("switchTemplate", &RunningLights3DControls::switchTemplate);
}

void RunningLights3DControls::OnStart()
{
    for (engine::Transform* child : GetTransform().Children())
        engine::Destroy(child);
    for (const auto& light : rides::Ride::RootOf(*this).FindAllInChildren<ISwitchableRunningLight>()) {
        auto& lightSwitch = *Instantiate(*switchTemplate, &GetTransform()).FindComponent<ControlTrigger3D>();
        if (auto* label = lightSwitch.FindInChildren<engine::WorldText>())
            ShowTerm(*label, "Customization/" + light->Name());
        // The switch takes over the light's state before the listener subscribes, so this does not
        // write back to the light.
        lightSwitch.SetIsOn(light->IsOn());
        lightSwitch.StateChanged.Subscribe(this, [light](bool on) {
            // The light may be gone while its switch still stands.
            if (light)
                light->SetIsOn(on);
        });
    }
}

} // namespace VLM::Games::KLT::ControlConsole
