/*
 * Passes the operator's choices on to the active ride, and keeps a timer that moves its colour
 * change from preset to preset. The timer is a chain of delayed calls: OnStart orders the first,
 * and each one takes a step and then orders the next.
 */
#include "effects/lightpanels/KLT4_LightControls.h"

#include "effects/runninglights/ISwitchableRunningLight.h"
#include "engine/animation/Tween.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;

void KLT4_LightControls::Describe(Fields<KLT4_LightControls>& fields)
{
    fields.Inherit<AbstractLightPanel>();
    fields.Operation("SetRunningLightStatus", &KLT4_LightControls::SetRunningLightStatus);
}

void KLT4_LightControls::SetRunningLightStatus(bool isOn)
{
    if (const rides::Ride* ride = rides::ActiveRideRegistrar::Instance().ActiveRide()) {
        // Inactive lights are included, so one whose object is switched off still gets the new
        // state.
        for (ISwitchableRunningLight* light : ride->FindAllInChildren<ISwitchableRunningLight>(Include::Inactive))
            light->SetIsOn(isOn);
    }
}

void KLT4_LightControls::OnStart()
{
    AbstractLightPanel::OnStart();
    schedulePresetStep();
}

void KLT4_LightControls::colorChangeEnded()
{
    LightController->SetOnState({false, false}, true);
}

void KLT4_LightControls::schedulePresetStep()
{
    constexpr float SecondsOfAPreset = 5;
    DelayedCall(this, SecondsOfAPreset, [this] {
        stepPreset();
        schedulePresetStep();
    }).InRealTime();
}

void KLT4_LightControls::stepPreset()
{
    const MultiColorPresetList* presets = RideSpotlightsLightChange::PresetList();
    // The remainder leads from the last preset back to the first: with 3 presets the index runs 0,
    // 1, 2, 0. An empty or absent list is ruled out first, since a remainder by zero is undefined.
    if (const int count = presets ? Count(presets->MutliColorPresetList()) : 0; count > 0 && ChangeController)
        ChangeController->SetPresetIndex((ChangeController->PresetIndex() + 1) % count);
}
