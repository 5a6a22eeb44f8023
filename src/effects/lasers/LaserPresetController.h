#pragma once

#include "effects/lasers/LaserShowPreset.h"
#include "effects/shows/EffectPieceColorList.h"
#include "engine/scene/Component.h"

class LaserController;

/// Plays a show on the LaserController beside it, and gives each swipe and flash the scheme's next colour. It switches
/// itself on when it starts, and whenever it is enabled again. Without a device or steps it says so once and stays
/// dark.
class LaserPresetController : public engine::Component {
public:
    static void Describe(engine::Fields<LaserPresetController>& fields);

    bool IsOn() const { return isOn; }
    /// Switching on begins the show anew.
    void SetIsOn(bool on);
    const std::shared_ptr<LaserShowPreset>& Preset() const { return preset; }
    void SetPreset(std::shared_ptr<LaserShowPreset> show);
    /// It takes effect with the next swipe or flash.
    int ColorSchemeIndex() const { return colorSchemeIndex; }
    void SetColorSchemeIndex(int index) { colorSchemeIndex = index; }

    /// Begins the show at its first step.
    void Recalculate() { PerformAction(0); }
    /// Goes on from that step. Does nothing while the component is disabled.
    void PerformAction(int index);

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    engine::Routine play(std::shared_ptr<LaserShowPreset> show, int firstAction);
    void perform(const LaserShowPreset::Command& command, float duration);
    void pickNextColor();
    void showBeams(int count, float spread) const;

    std::shared_ptr<EffectPieceColorList> colorList;
    int colorSchemeIndex = 0;
    std::shared_ptr<LaserShowPreset> preset;
    /// A factor on each step's duration: 2 plays at half the speed.
    float speedAmplify = 1;

    engine::Ref<LaserController> laserController;
    int colorIndex = 0;
    bool isOn = false;
    bool isSetUp = false;
    engine::Once nothingToPlay;
};
