/*
 * Writes the choices of the effect components into one EffectSettings that they share. Some
 * replace a whole group, as for bloom and occlusion, and others fill in beams or reflections.
 * Parts that a component doesn't set keep what was there before it.
 */
#include "engine/render/CameraEffects.h"

namespace engine {

void PostProfile::Describe(Fields<PostProfile>& fields)
{
    fields.Optional("bloom", &PostProfile::bloom);
    fields.Optional("occlusion", &PostProfile::occlusion);
    fields.Optional("antialiasing", &PostProfile::antialiasing);
    fields.Optional("grading", &PostProfile::grading);
}

void PostProcessing::Describe(Fields<PostProcessing>& fields)
{
    fields.Optional("profile", &PostProcessing::profile);
}

void PostProcessing::Configure(EffectSettings& settings) const
{
    // Without a profile, the settings stay as earlier effects left them.
    if (!profile)
        return;
    settings.bloom = profile->bloom;
    settings.occlusion = profile->occlusion;
    settings.antialiasing = profile->antialiasing;
    settings.grading = profile->grading;
}

void VolumetricLightEffect::Describe(Fields<VolumetricLightEffect>& fields)
{
    fields.Inherit<BeamSettings>();
    fields.Optional("upsampledBlurCount", &VolumetricLightEffect::upsampledBlurCount);
}

void VolumetricLightEffect::Configure(EffectSettings& settings) const
{
    // The extra passes are added to the copy in `settings`, not to this component, so repeated
    // calls don't add up: 2 passes and 1 further give 3 each time.
    settings.beams.emplace(*this).blurCount += upsampledBlurCount;
}

void ScreenReflectionEffect::Describe(Fields<ScreenReflectionEffect>& fields)
{
    fields.Inherit<ReflectionSettings>();
}

void ScreenReflectionEffect::Configure(EffectSettings& settings) const
{
    settings.reflections.emplace(*this);
}

void AmbientOcclusionEffect::Describe(Fields<AmbientOcclusionEffect>& fields)
{
    fields.Optional("downsampling", &AmbientOcclusionEffect::downsampling);
    fields.Optional("sampleLevel", &AmbientOcclusionEffect::sampleLevel);
}

void AmbientOcclusionEffect::Configure(EffectSettings& settings) const
{
    // Members not named here return to their defaults, whatever an earlier effect set. A
    // `sampleLevel` of 2 gives 3 * 3 = 9 samples.
    settings.occlusion = {.sampleCount = 3 * (sampleLevel + 1), .downsampling = downsampling};
}

void BloomEffect::Describe(Fields<BloomEffect>& fields)
{
    fields.Optional("intensity", &BloomEffect::intensity);
    fields.Optional("halfSizeThreshold", &BloomEffect::halfSizeThreshold);
    fields.Optional("realisticUpscaling", &BloomEffect::realisticUpscaling);
}

void BloomEffect::Configure(EffectSettings& settings) const
{
    settings.bloom = {.intensity = intensity, .divider = halfSizeThreshold ? 2 : 4};
    // The line above has just reset `spread` to its default, so it shrinks once per call and never
    // gradually from frame to frame.
    if (realisticUpscaling)
        settings.bloom.spread *= 0.75f;
}

void ColorGradingEffect::Describe(Fields<ColorGradingEffect>& fields)
{
    fields.Optional("qualityLevel", &ColorGradingEffect::qualityLevel);
}

void ColorGradingEffect::Configure(EffectSettings& settings) const
{
    // Starts from the defaults, which drops earlier grading; a level other than 0 leaves them
    // untouched.
    settings.grading = {};
    if (qualityLevel == 0)
        settings.grading.vignette = 0;
}

} // namespace engine
