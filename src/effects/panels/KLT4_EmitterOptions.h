#pragma once

#include "effects/panels/KLT4_EffectSelectionGUI.h"

class Flamethrower;
class FogMachine;
namespace engine::ui {
class Slider;
}

/// One slider for the devices that the active ride had when the panel was opened. The slider starts at 0, and never
/// follows the devices. Opening the panel switches each of them on or off as its own amount says.
class KLT4_AbstractEmitterOptionsGUI : public KLT4_AbstractEffectOptionsGUI {
public:
    static void Describe(engine::Fields<KLT4_AbstractEmitterOptionsGUI>& fields);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    virtual void amountChanged(float amount) = 0;

private:
    engine::Ref<engine::ui::Slider> amountSlider;
};

class KLT4_FogOptionsGUI : public KLT4_AbstractEmitterOptionsGUI {
protected:
    void OnEnable() override;
    void amountChanged(float amount) override;

private:
    void refreshFogMachines();

    engine::Refs<FogMachine> fogMachines;
};

class KLT4_FlamethrowerOptionsGUI : public KLT4_AbstractEmitterOptionsGUI {
protected:
    void OnEnable() override;
    void amountChanged(float amount) override;

private:
    void refreshFlamethrowers();

    engine::Refs<Flamethrower> flamethrowers;
};
