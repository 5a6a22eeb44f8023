/*
 * Compares the clock with the glow window on each frame, and writes the materials' emission colour
 * only when the answer changes.
 */
#include "world/daytime/ActivateNightEmissionMaps.h"

using namespace engine;

void ActivateNightEmissionMaps::Describe(Fields<ActivateNightEmissionMaps>& fields)
{
    fields.Required("emissionMaterials", &ActivateNightEmissionMaps::emissionMaterials);
    fields.Optional("emissionColor", &ActivateNightEmissionMaps::emissionColor);
}

void ActivateNightEmissionMaps::OnFrame()
{
    if (!timeOfDay)
        return;
    // The window crosses midnight, hence the "or": 20:00 and 0:59 are on, 1:00 is off.
    const bool on = timeOfDay->CurrentHour() >= 20 || timeOfDay->CurrentHour() < 1;
    if (on != lastIsOn)
        setGlow(on);
}

Routine ActivateNightEmissionMaps::waitForClock()
{
    co_await NextFrame();
    co_await FindTimeOfDay(timeOfDay, 0);
    // lastIsOn already starts false, so without this call a daytime start would never write black.
    setGlow(false);
}

void ActivateNightEmissionMaps::setGlow(bool on)
{
    constexpr ColorId emissionId{"_EmissionColor"};
    for (const std::shared_ptr<Material>& material : emissionMaterials) {
        if (material)
            material->SetColor(emissionId, on ? emissionColor : Color::Black);
    }
    lastIsOn = on;
}
