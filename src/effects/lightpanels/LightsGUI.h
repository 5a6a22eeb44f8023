#pragma once

#include "effects/lightpanels/AbstractLightPanel.h"
#include "engine/ui/controls/Slider.h"

/// The light panel of the Workshop. Here the operator picks the preset of the colour change, and the controls take
/// over the state of each ride that is entered, by being worked as a hand would work them.
class LightsGUI : public AbstractLightPanel {
public:
    static void Describe(engine::Fields<LightsGUI>& fields);

protected:
    void OnStart() override;
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;

private:
    void buildPresets();
    void addPreview(const LightColorList& preset, engine::Transform& toggle) const;
    void showColorChange();
    void showFixedColors();

    std::shared_ptr<MultiColorPresetList> presetList;
    /// A sub-tab with a toggle for each preset, right after the button that opens it.
    engine::Ref<engine::Transform> targetPanelChangeColors;
    /// Templates for presets of two steps, and for all others. Each step is a raw image under a "Preview".
    engine::Ref<engine::Object> color2Preview;
    engine::Ref<engine::Object> color3Preview;
    engine::Ref<engine::ui::Toggle> changeToggle;
    engine::Ref<engine::ui::Slider> colorChangeSpeedSlider;
    engine::Ref<engine::ui::Slider> lightIntensitySlider;
    engine::Ref<engine::ui::Slider> strobeSpeedSlider;
};
