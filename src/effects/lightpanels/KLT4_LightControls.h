#pragma once

#include "effects/lightpanels/AbstractLightPanel.h"

/// The light tab. For as long as it exists, it moves the ride's colour change on to the next preset every 5 s of real
/// time, also while the game is paused.
class KLT4_LightControls : public AbstractLightPanel {
public:
    static void Describe(engine::Fields<KLT4_LightControls>& fields);

    /// Switches all running lights of the active ride.
    void SetRunningLightStatus(bool isOn);

protected:
    void OnStart() override;
    /// The spotlights go out with it.
    void colorChangeEnded() override;

private:
    void schedulePresetStep();
    void stepPreset();
};
