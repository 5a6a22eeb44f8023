/*
 * Maps quality levels to engine values through small tables indexed by SelectedLevel. Most results
 * go into the shared QualitySettings; shadows and reflection probes also reach components in the
 * loaded scenes. Levels outside the names are skipped by hasValidLevel() before a table is read,
 * which leaves the earlier table values in force.
 */
#include "foundation/settings/RenderQualitySettings.h"

#include "engine/render/QualitySettings.h"
#include "foundation/settings/ObjectResolvingHelper.h"
#include "foundation/settings/SettingFollowers.h"

using namespace engine;
using ObjectResolvingHelper::FindAllSceneObject;

void ShadowSettings::Apply()
{
    struct Level {
        ShadowMode mode;
        ShadowResolution resolution;
        float distance;
        ShadowFit fit;
        int cascades;
        SpotShadowQuality spots;
    };
    // One row per name in ShadowSettings::AvailableLevels(), in the same order. Mid (2) reads the
    // third row: hard shadows at medium resolution up to a distance of 70, with no cascades.
    constexpr Level Levels[]{
        {ShadowMode::Disabled, ShadowResolution::Low, 0, ShadowFit::Close, 0, SpotShadowQuality::Off},
        {ShadowMode::HardOnly, ShadowResolution::Low, 40, ShadowFit::Close, 0, SpotShadowQuality::Off},
        {ShadowMode::HardOnly, ShadowResolution::Medium, 70, ShadowFit::Close, 0, SpotShadowQuality::Off},
        {ShadowMode::HardOnly, ShadowResolution::High, 70, ShadowFit::Stable, 2, SpotShadowQuality::Off},
        {ShadowMode::HardOnly, ShadowResolution::High, 100, ShadowFit::Stable, 2, SpotShadowQuality::Auto},
    };
    constexpr int Ultra = 4;

    auto& lamps = Use<SettingBasedLight::Shared>();
    // Set ahead of the range check, so a level outside the table also forces the simple lighting.
    lamps.ForceVertexLight = SelectedLevel != Ultra;
    if (!hasValidLevel())
        return;

    const Level& level = Levels[SelectedLevel];
    auto& quality = Use<QualitySettings>();
    quality.shadows = level.mode;
    quality.shadowResolution = level.resolution;
    quality.shadowDistance = level.distance;
    quality.shadowFit = level.fit;
    quality.shadowCascades = level.cascades;

    // Must be stored before the loop, because ApplySettings() reads the shared values. Only Ultra
    // passes Auto, which lets each lamp's own maximum decide.
    lamps.ShadowQuality = level.spots;
    for (const auto& lamp : FindAllSceneObject<SettingBasedLight>())
        lamp->ApplySettings();
}

void TextureQualitySettings::Apply()
{
    // Counts run against the levels: Low (0) drops 2 mip levels, High (2) drops none.
    constexpr int DroppedMipLevels[]{2, 1, 0};
    if (hasValidLevel())
        Use<QualitySettings>().droppedMipLevels = DroppedMipLevels[SelectedLevel];
}

void AnisotropicFilteringSetting::Apply()
{
    using enum AnisotropicFiltering;
    constexpr AnisotropicFiltering Filterings[]{Disabled, PerTexture, Forced};
    if (hasValidLevel())
        Use<QualitySettings>().anisotropicFiltering = Filterings[SelectedLevel];
}

void ObjectDetailSetting::Apply()
{
    constexpr float Biases[]{0.9f, 1.2f, 1.8f};
    if (!hasValidLevel())
        return;
    auto& quality = Use<QualitySettings>();
    quality.lodBias = Biases[SelectedLevel];
    // Mid and High write 0 explicitly, which undoes the 1 left by an earlier Low.
    quality.finestLod = SelectedLevel == 0 ? 1 : 0;
}

void SoftShadersSetting::Apply()
{
    Use<QualitySettings>().softParticles = Value;
}

void ReflectionProbeSettings::Apply()
{
    struct Factors {
        float resolution;
        float shadowDistance;
    };
    // Off has no row, so the index is SelectedLevel - 1: Mid (2) reads {0.5, 0.5}, and a probe
    // authored at 128 renders at 64.
    constexpr Factors LowToHigh[]{{0.125f, 0}, {0.5f, 0.5f}, {1, 1}};

    if (!hasValidLevel())
        return;
    const bool on = SelectedLevel > 0;
    for (const auto& probe : FindAllSceneObject<SettingBasedReflectionProbe>()) {
        probe->SetOn(on);
        // A probe switched off keeps its last values. Switching it on later scales from the
        // authored ones, so factors do not pile up.
        if (!on)
            continue;
        probe->SetResolution(LowToHigh[SelectedLevel - 1].resolution);
        probe->SetShadowDistance(LowToHigh[SelectedLevel - 1].shadowDistance);
        // Comes last so that the probe renders with the new resolution and shadow distance.
        probe->Refresh();
    }
}
