/*
 * Turns a chosen level into values in a camera's post-processing profile. The local enums mirror
 * the order of AvailableLevels(), so the two must change together.
 */
#include "foundation/settings/ProfileSettings.h"

using namespace engine;

void ProfileAmbientOcclusionSetting::processCameraEffect(PostProcessing& effect, int level)
{
    enum { Off, Low, Mid, High };
    constexpr int SampleCounts[]{3, 6, 10};

    OcclusionSettings& occlusion = effect.profile->occlusion;
    occlusion.enabled = level != Off;
    // Off has no entry in SampleCounts; the index level - Low would be -1.
    if (level == Off)
        return;
    // Low reads index 0 and gets 3 samples, High reads index 2 and gets 10.
    occlusion.sampleCount = SampleCounts[level - Low];
    occlusion.downsampling = level != High;
    occlusion.highPrecision = level == High;
}

void ProfileBloomSetting::processCameraEffect(PostProcessing& effect, int level)
{
    enum { Off, On };
    effect.profile->bloom.enabled = level == On;
}

void ProfileAntiAliasingSetting::processCameraEffect(PostProcessing& effect, int level)
{
    enum { Off, Low, High };
    constexpr int FastestPreset = 0;
    constexpr int QualityPreset = 3;

    AntialiasingSettings& antialiasing = effect.profile->antialiasing;
    antialiasing.enabled = level != Off;
    if (level != Off)
        antialiasing.preset = level == High ? QualityPreset : FastestPreset;
}
