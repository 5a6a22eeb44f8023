#pragma once

#include "effects/movingheads/MovingHeadPreset.h"
#include "effects/shows/EffectPieceColorList.h"
#include "engine/scene/Component.h"

/// Runs the show of the moving head on its object, through four automators that it adds beside itself when it first
/// needs them. It switches the head on when it starts. Without a preset it says so once and stays dark.
class AutomatorMasterController : public engine::Component {
public:
    static void Describe(engine::Fields<AutomatorMasterController>& fields);

    /// Setting one of these two begins the show anew, or waits for TurnOn while the head is off.
    const std::shared_ptr<MovingHeadPreset>& Preset() const { return preset; }
    void SetPreset(std::shared_ptr<MovingHeadPreset> show);
    /// Seconds: the unit of the preset's times, and one round of the colours. At 0 all stands still.
    float GlobalInterval() const { return globalInterval; }
    void SetGlobalInterval(float seconds);

    /// A new scheme goes on in step with the movement.
    int CurrentColorScheme() const { return currentColorScheme; }
    void SetCurrentColorScheme(int index);

    bool IsOn() const { return isOn; }
    void TurnOn();
    /// The head returns to its rest; its cookie turns on in the dark.
    void TurnOff();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void switchDevice(bool on);
    void recalculate();
    void recalculateBase();
    void recalculateCookie();
    void recalculatePointer();
    void setColor();

    template <class Automator>
    Automator& automator()
    {
        return GetObject().FindOrAdd<Automator>();
    }

    std::shared_ptr<EffectPieceColorList> colorList;
    int currentColorScheme = 1;
    float globalInterval = 1;
    std::shared_ptr<MovingHeadPreset> preset;

    bool hasStarted = false;
    bool isOn = false;
    double loopStartTime = 0;
    engine::Once noPreset;
};
