/*
 * Translates a quality level into the parameters of one camera effect. Level 0 disables the effect
 * and leaves its other parameters as they were, while higher levels pick a table row or are
 * compared with named levels. Antialiasing differs, as it works through the global quality
 * settings.
 */
#include "foundation/settings/CameraEffectSettings.h"

#include "engine/render/QualitySettings.h"

using namespace engine;

namespace {

/// Every first level is "Off". Tells whether the effect is on.
bool switchFor(int level, Component& effect)
{
    effect.SetEnabled(level > 0);
    return level > 0;
}

} // namespace

void SSRQualitySetting::processCameraEffect(ScreenReflectionEffect& effect, int level)
{
    struct Reach {
        int iterations;
        float maxDistance;
    };
    // One row for each level after "Off", hence `level - 1` below: level 2, "Mid", takes 128
    // iterations and a distance of 60. A new level needs a new row.
    constexpr Reach LowToHigh[]{{64, 40}, {128, 60}, {256, 90}};

    if (!switchFor(level, effect))
        return;
    effect.lowResolution = true;
    effect.iterations = LowToHigh[level - 1].iterations;
    effect.maxDistance = LowToHigh[level - 1].maxDistance;
}

void VolumetricLightSetting::processCameraEffect(VolumetricLightEffect& effect, int level)
{
    struct Effort {
        int blurCount;
        int resolutionDivider;
        int upsampledBlurCount;
        int sampleCount;
    };
    constexpr Effort LowToUltra[]{{1, 2, 0, 2}, {1, 1, 1, 3}, {2, 1, 1, 5}};

    if (!switchFor(level, effect))
        return;
    const Effort& effort = LowToUltra[level - 1];
    effect.blurCount = effort.blurCount;
    effect.resolutionDivider = effort.resolutionDivider;
    effect.upsampledBlurCount = effort.upsampledBlurCount;
    effect.sampleCount = effort.sampleCount;
    // Half as many again, rounded down: 2, 3 and 5 samples give 3, 4 and 7.
    effect.directionalSampleCount = effort.sampleCount * 3 / 2;
}

void AmbientOcclusionQualitySetting::processCameraEffect(AmbientOcclusionEffect& effect, int level)
{
    enum { Off, Low, Mid, High };
    if (!switchFor(level, effect))
        return;
    effect.downsampling = level != High;
    // "Mid" and "High" share this value and differ only in downsampling.
    effect.sampleLevel = level == Low ? 0 : 1;
}

void BloomSetting::processCameraEffect(BloomEffect& effect, int level)
{
    enum { Off, Low, Mid, High };
    if (!switchFor(level, effect))
        return;
    // "Mid" and "High" both halve the threshold size, and only "High" adds the realistic
    // upscaling.
    effect.halfSizeThreshold = level != Low;
    effect.realisticUpscaling = level == High;
    effect.highPrecision = false;
    effect.temporalFiltering = false;
}

void ColorGradingSetting::processCameraEffect(ColorGradingEffect& effect, int level)
{
    if (switchFor(level, effect))
        effect.qualityLevel = level - 1;
}

void AntiAliasingSetting::processCameraEffect(AntialiasingEffect& effect, int level)
{
    enum { Off, Low, High };
    // The effect stays disabled even at "Low" and "High", where multisampling with 2 or 8 samples
    // takes its place.
    effect.SetEnabled(false);
    if (level != Off)
        Use<QualitySettings>().multisampling = level == High ? 8 : 2;
}
