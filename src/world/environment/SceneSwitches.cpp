/*
 * Three components that each change one setting shared by the whole program: the sky, the
 * pointer's confinement or the shadow distance. The first two set theirs once and don't take it
 * back, while the third saves the old value in OnEnable for OnDisable to restore.
 */
#include "world/environment/SceneSwitches.h"

#include "engine/platform/Screen.h"
#include "engine/render/Environment.h"
#include "engine/render/QualitySettings.h"

using namespace engine;

void SetSkyboxGlobally::Describe(Fields<SetSkyboxGlobally>& fields)
{
    fields.Required("skyboxMaterial", &SetSkyboxGlobally::skyboxMaterial);
}

void SetSkyboxGlobally::OnStart()
{
    Use<Environment>().sky = skyboxMaterial;
    Destroy(this);
}

void KeepMouseInWindow::OnWake()
{
    Use<Screen>().SetPointerConfined(true);
}

void RequiresMinimumShadowDistanceWhenActive::Describe(Fields<RequiresMinimumShadowDistanceWhenActive>& fields)
{
    fields.Optional("requiredMinShadowDistance", &RequiresMinimumShadowDistanceWhenActive::requiredMinShadowDistance);
}

void RequiresMinimumShadowDistanceWhenActive::OnEnable()
{
    float& distance = Use<QualitySettings>().shadowDistance;
    // The maximum is worked out before the exchange: if 20 is found and 35 required, 35 is set and
    // 20 remembered, while a distance of 50 stays.
    lastShadowDistance = std::exchange(distance, std::max(distance, requiredMinShadowDistance));
}

void RequiresMinimumShadowDistanceWhenActive::OnDisable()
{
    Use<QualitySettings>().shadowDistance = lastShadowDistance;
}
