#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "world/daytime/ITimeOfDayController.h"

/// Makes signs and windows glow from 20:00 until the fair closes at 1:00. It follows the running clock.
class ActivateNightEmissionMaps : public engine::Component {
public:
    static void Describe(engine::Fields<ActivateNightEmissionMaps>& fields);

protected:
    void OnStart() override { StartRoutine(waitForClock()); }
    void OnFrame() override;

private:
    engine::Routine waitForClock();
    void setGlow(bool on);

    engine::MaterialList emissionMaterials;
    engine::Color emissionColor = engine::Color::White;

    engine::Ref<ITimeOfDayController> timeOfDay;
    bool lastIsOn = false;
};
