/*
 * Runs a routine that takes the next pair of colours from the chosen preset and hands it to the
 * spotlights' controller, then waits and repeats. The preset list is loaded into storage that the
 * instances share, while the place in the preset belongs to the component. The controller is
 * looked up at start, and without it no change begins.
 */
#include "effects/lights/RideSpotlightsLightChange.h"

#include "engine/core/Lists.h"
#include "engine/scene/Assets.h"

using namespace engine;

namespace {

struct SharedPresets {
    std::shared_ptr<MultiColorPresetList> presetList;
};

} // namespace

void RideSpotlightsLightChange::Describe(Fields<RideSpotlightsLightChange>& fields)
{
    fields.Optional("presetIndex", &RideSpotlightsLightChange::presetIndex);
    fields.Optional("waitInterval", &RideSpotlightsLightChange::waitInterval);
}

const MultiColorPresetList* RideSpotlightsLightChange::PresetList()
{
    return Use<SharedPresets>().presetList.get();
}

void RideSpotlightsLightChange::StartLightChange()
{
    if (!controller)
        return;
    // Two routines at once would both advance the position, so the earlier one ends first.
    StopAllRoutines();
    isOn = true;
    controller->SetOnState({true, true}, true);
    StartRoutine(changeColors());
}

void RideSpotlightsLightChange::StopLightChange()
{
    StopAllRoutines();
    isOn = false;
}

void RideSpotlightsLightChange::SetPresetIndex(int index)
{
    presetIndex = index;
    // The new preset may be shorter, and the old position could lie past its end.
    presetPosition = 0;
}

void RideSpotlightsLightChange::OnStart()
{
    controller = FindComponent<ISpotlightsController>();
    if (!controller)
        Log::Error("{} needs a RideLightsController beside its colour change", Path());
    if (!PresetList())
        Use<SharedPresets>().presetList = LoadAsset<MultiColorPresetList>("MultiColorList");
}

Routine RideSpotlightsLightChange::changeColors()
{
    std::vector<Color> colors;
    while (controller) {
        if (const MultiColor* step = takeStep()) {
            colors.assign({step->First(), step->Second()});
            controller->SetColors(colors);
        } else if (missingPreset.First()) {
            Log::Warning("{} has no colours in preset {}", Path(), presetIndex);
        }
        // A missing step does not end the loop, so a valid index set later shows after this wait.
        co_await Seconds(waitInterval);
    }
}

const MultiColor* RideSpotlightsLightChange::takeStep()
{
    if (!PresetList() || !IsIndex(PresetList()->MutliColorPresetList(), presetIndex))
        return nullptr;
    const std::vector<MultiColor>& steps = PresetList()->MutliColorPresetList()[presetIndex]->MultiColorList();
    if (steps.empty())
        return nullptr;
    // Returns the old position's step and stores the next: with 3 steps the positions run 0, 1, 2,
    // 0.
    return &steps[std::exchange(presetPosition, (presetPosition + 1) % steps.size())];
}
