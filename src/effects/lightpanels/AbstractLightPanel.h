#pragma once

#include "effects/lights/RideLightsController.h"
#include "effects/lights/RideSpotlightsStrobo.h"
#include "engine/ui/controls/Toggle.h"
#include "interface/panels/RideBasedTabGenerator.h"

/// What both panels for the active ride's spotlights have: a toggle and a key for each colour and pair of colours, and
/// operations for the other controls to call. The controls are authored, and stay from ride to ride.
///
/// Colours and the colour change answer a frame later, and only to the last request. So their toggles may share a
/// group, in which the old choice goes off just before the new one comes on.
class AbstractLightPanel : public RideBasedTabGenerator {
public:
    static void Describe(engine::Fields<AbstractLightPanel>& fields);

    /// A factor on the spotlights' own intensities.
    void changeIntensity(float value);
    void changeStrobeMode(bool value);
    /// From 0, the slowest, to 0.2.
    void changeStrobeSpeed(float value);
    void changeChangeMode(bool value);
    /// Seconds between colours.
    void changeChangeSpeed(float value);

protected:
    /// Seconds; the strobe's period is this less its slider's value.
    static constexpr float SlowestStrobe = 0.2001f;

    void OnStart() override;
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;
    /// The operator has just switched the colour change off.
    virtual void colorChangeEnded() {}

    /// Stripes of the entry's colours, the first at the bottom.
    static void showColors(const MultiColor& entry, const engine::SceneItem& holderOfRawImage);

    std::shared_ptr<LightColorList> singleColorList;
    std::shared_ptr<LightColorList> dualColorList;
    /// Each holds a toggle for each entry of its list: one with an image called "Color", or one with a raw image.
    engine::Ref<engine::Transform> targetPanelSingleColors;
    engine::Ref<engine::Transform> targetPanelDualColors;
    engine::Ref<engine::ui::Toggle> strobeToggle;

    /// Of the ride that was active last.
    engine::Ref<RideLightsController> LightController;
    engine::Ref<RideSpotlightsLightChange> ChangeController;

private:
    void buildSingleColors();
    void buildDualColors();
    void mapOffAndStrobeKeys();
    void mapColorKey(int number, std::function<void()> action);
    void changeColors(engine::Color first, engine::Color second, bool on);
    void defer(std::function<void()> action);

    /// The component beside the controller; null while no ride is active.
    template <class T>
    T* operated() const;
};
