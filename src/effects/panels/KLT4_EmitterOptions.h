#pragma once

#include "effects/panels/KLT4_EffectSelectionGUI.h"

class Flamethrower;
class FogMachine;
namespace engine::ui {
class Slider;
}

/// One slider for the devices that the active ride had when the panel was opened. The slider starts at 0, and never
/// follows the devices.
class KLT4_AbstractEmitterOptionsGUI : public KLT4_AbstractEffectOptionsGUI {
public:
    static void Describe(engine::Fields<KLT4_AbstractEmitterOptionsGUI>& fields);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Collects the devices, and switches each on or off as its own amount says.
    virtual void refreshDevices() = 0;
    virtual void amountChanged(float amount) = 0;

private:
    engine::Ref<engine::ui::Slider> amountSlider;
};

class KLT4_FogOptionsGUI : public KLT4_AbstractEmitterOptionsGUI {
protected:
    void refreshDevices() override;
    void amountChanged(float amount) override;

private:
    engine::Refs<FogMachine> fogMachines;
};

class KLT4_FlamethrowerOptionsGUI : public KLT4_AbstractEmitterOptionsGUI {
protected:
    void refreshDevices() override;
    void amountChanged(float amount) override;

private:
    engine::Refs<Flamethrower> flamethrowers;
};
