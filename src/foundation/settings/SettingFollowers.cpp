/*
 * Lets components pull the current settings onto the camera, light or probe beside them, so that
 * objects enabled after the settings were applied still receive them. Cameras walk the published
 * bundle, while lamps read the shared values left by ShadowSettings. Probes are driven from
 * outside by ReflectionProbeSettings. Lamps and probes remember authored values, which makes
 * repeated applying harmless.
 */
#include "foundation/settings/SettingFollowers.h"

#include "foundation/settings/CameraSetting.h"
#include "foundation/settings/SettingsBundle.h"

#include <utility>

using namespace engine;

namespace {

template <class T>
T* requireBeside(const Component& follower)
{
    // Logs a missing neighbour and still returns null, so callers have to check the result.
    T* found = follower.FindComponent<T>();
    if (!found)
        Log::Error("{}: {} has no {} beside it", follower.Path(), TypeName(typeid(follower)), TypeName(typeid(T)));
    return found;
}

} // namespace

Routine SettingBasedCamera::applyOncePublished()
{
    // A camera can be enabled before a factory has published the bundle, so this checks again
    // every frame.
    while (!GlobalSettingBundle::Instance().Bundle())
        co_await NextFrame();
    co_await NextFrame();

    Camera* camera = requireBeside<Camera>(*this);
    if (!camera)
        co_return;
    GlobalSettingBundle::Instance().Bundle()->ForEachSetting([camera](ISetting& setting) {
        // Camera settings are recognised by their interface; the rest of the bundle is passed
        // over.
        if (auto* cameraSetting = dynamic_cast<ICameraSetting*>(&setting))
            cameraSetting->ApplyToCamera(*camera);
    });
}

void SettingBasedLight::Describe(Fields<SettingBasedLight>& fields)
{
    fields.Optional("localMaxQuality", &SettingBasedLight::localMaxQuality);
    fields.Optional("supportsVertexLight", &SettingBasedLight::supportsVertexLight);
}

void SettingBasedLight::ApplySettings()
{
    Light* light = requireBeside<Light>(*this);
    if (!light)
        return;
    // Must run before renderMode is written below. Otherwise a forced Simple would be remembered
    // as the authored mode and could not be undone.
    if (!initialRenderMode)
        initialRenderMode = light->renderMode;

    const Shared& shared = Use<Shared>();
    // Under a shared Auto the lamp's own maximum counts, and only On yields shadows. A lamp left
    // at Auto therefore gets none.
    const SpotShadowQuality quality =
        shared.ShadowQuality == SpotShadowQuality::Auto ? localMaxQuality : shared.ShadowQuality;
    light->shadows = quality == SpotShadowQuality::On ? LightShadows::Hard : LightShadows::None;
    light->renderMode = shared.ForceVertexLight && supportsVertexLight ? LightRenderMode::Simple : *initialRenderMode;
}

Routine SettingBasedLight::applyNextFrame()
{
    co_await NextFrame();
    ApplySettings();
}

void SettingBasedReflectionProbe::SetResolution(float factor)
{
    // probe() has to run before initialRes is read, since its first call fills it. The product is
    // cut to a whole number: 100 * 0.125 gives 12.
    if (ReflectionProbe* found = probe())
        found->resolution = static_cast<int>(static_cast<float>(initialRes) * factor);
}

void SettingBasedReflectionProbe::SetShadowDistance(float factor)
{
    if (ReflectionProbe* found = probe())
        found->shadowDistance = intialShadowDistance * factor;
}

void SettingBasedReflectionProbe::Refresh()
{
    if (ReflectionProbe* found = probe())
        found->Render();
}

ReflectionProbe* SettingBasedReflectionProbe::probe()
{
    // Marks the lookup as done even if it fails, so a missing probe is logged once and later calls
    // simply get null.
    if (!std::exchange(lookedUp, true)) {
        reflectionProbe = requireBeside<ReflectionProbe>(*this);
        if (reflectionProbe) {
            initialRes = reflectionProbe->resolution;
            intialShadowDistance = reflectionProbe->shadowDistance;
        }
    }
    return reflectionProbe;
}
