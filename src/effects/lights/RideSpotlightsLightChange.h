#pragma once

#include "effects/lights/ISpotlightsController.h"
#include "effects/lights/LightColorList.h"
#include "engine/scene/Component.h"

/// Steps the spotlights of the controller beside it through a preset of content/resources/MultiColorList.lua.
class RideSpotlightsLightChange : public engine::Component, public ISpotlightsLightChange {
public:
    static void Describe(engine::Fields<RideSpotlightsLightChange>& fields);

    /// Shared by all rides; null until the first colour change has started.
    static const MultiColorPresetList* PresetList();

    /// Switches the spotlights on and shows the next step at once, also when it runs already.
    void StartLightChange() override;
    /// The spotlights stay as they are, and the preset keeps its place.
    void StopLightChange() override;
    bool IsOn() const { return isOn; }

    int PresetIndex() const { return presetIndex; }
    /// The preset's first step comes next. An index outside the list leaves the colours alone.
    void SetPresetIndex(int index);

    /// Seconds of game time between steps.
    float WaitInterval() const { return waitInterval; }
    void SetWaitInterval(float seconds) { waitInterval = seconds; }

protected:
    void OnStart() override;

private:
    engine::Routine changeColors();
    const MultiColor* takeStep();

    int presetIndex = 0;
    float waitInterval = 1;

    engine::Ref<ISpotlightsController> controller;
    std::size_t presetPosition = 0;
    bool isOn = false;
    engine::Once missingPreset;
};
