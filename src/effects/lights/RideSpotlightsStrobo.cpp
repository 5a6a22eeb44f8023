/*
 * Saves the spotlights' colours, on states and colour change, then flashes each light in a routine
 * of its own while one more routine alternates the two groups. Stopping ends the routines and
 * restores what was saved. Both end by raising an event, through which the second component here
 * pauses and resumes the running lights under the same ride root.
 */
#include "effects/lights/RideSpotlightsStrobo.h"

#include "effects/runninglights/RunningLightForGroup.h"
#include "engine/core/Lists.h"
#include "engine/core/Living.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "ride/registry/Ride.h"

using namespace engine;

namespace {

constexpr float FlashSeconds = 0.02f;

} // namespace

void RideSpotlightsStrobo::Describe(Fields<RideSpotlightsStrobo>& fields)
{
    fields.Optional("waitInterval", &RideSpotlightsStrobo::waitInterval);
}

void RideSpotlightsStrobo::StartStrobo()
{
    if (!controller || !changeController)
        return;
    // Read before the lines below stop the colour change and overwrite the colours, as StopStrobo
    // restores from it.
    found = Found{controller->GetColors(), controller->GetOnStates(), changeController->IsOn()};
    changeController->StopLightChange();
    controller->SetColors({stroboColor, stroboColor});

    StartRoutine(alternateGroups(Count(controller->Spotlights())));
    for (const Ref<Light>& light : controller->Spotlights())
        StartRoutine(flash(light));
    setActive(true);
}

void RideSpotlightsStrobo::StopStrobo()
{
    if (!found || !controller || !changeController)
        return;
    // The routines must end before the restoring, or they would go on overwriting the old states.
    StopAllRoutines();
    controller->SetColors(found->oldColors);
    controller->SetOnState(found->oldIsOns, true);
    if (found->oldChangeIsOn)
        changeController->StartLightChange();
    setActive(false);
}

void RideSpotlightsStrobo::OnStart()
{
    controller = FindComponent<ISpotlightsController>();
    changeController = FindComponent<RideSpotlightsLightChange>();
    if (!controller || !changeController)
        Log::Error("{} needs a RideLightsController and a colour change beside its strobe", Path());
    GetObject().FindOrAdd<DisableRunningLightsWhileStrobe>();
}

Routine RideSpotlightsStrobo::alternateGroups(int spotsCount)
{
    std::vector<bool> glowing(2, false);
    controller->SetOnState(glowing, true);
    // Starts as on and off, and each flip swaps both, so one group glows at a time.
    for (glowing[0] = true; controller; glowing.flip()) {
        controller->SetOnState(glowing, false);
        // With a wait of 0.8 seconds and 4 spotlights the groups swap every 0.2 seconds. The lower
        // bound of 1 avoids a division by 0 when there are no spotlights.
        co_await Seconds(waitInterval / static_cast<float>(std::max(spotsCount, 1)));
    }
}

Routine RideSpotlightsStrobo::flash(Ref<Light> light)
{
    // The random delay spreads the lights: at a wait of 1 second each first flashes somewhere
    // within that second, then repeats every 1.02 seconds.
    co_await Seconds(Random::Range(0.0f, waitInterval));
    for (bool lit = true; light; lit = !lit) {
        light->SetEnabled(lit);
        co_await Seconds(lit ? FlashSeconds : waitInterval);
    }
}

void RideSpotlightsStrobo::setActive(bool active)
{
    _isActive = active;
    OnStrobeActivationChange.Raise(active);
}

void DisableRunningLightsWhileStrobe::Refresh()
{
    if (strobeControl && strobeControl->IsActive())
        pause();
}

void DisableRunningLightsWhileStrobe::OnWake()
{
    strobeControl = FindComponent<RideSpotlightsStrobo>();
    if (strobeControl)
        strobeControl->OnStrobeActivationChange.Subscribe(this, [this](bool active) { active ? pause() : resume(); });
}

void DisableRunningLightsWhileStrobe::pause()
{
    runningLights = rides::Ride::RootOf(*this).FindAllInChildren<RunningLightForGroup>();
    // Assigns the answer either way, so Refresh also frees a light that no longer asks for the
    // pause.
    for (RunningLightForGroup* light : runningLights)
        light->TemporaryOff = light->DeactivateOnStrobe();
}

void DisableRunningLightsWhileStrobe::resume()
{
    for (RunningLightForGroup& light : Living(runningLights))
        light.TemporaryOff = false;
}
