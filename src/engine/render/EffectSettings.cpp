/*
 * Binds each effect's settings to the names they are described under. Every field is registered as
 * optional, so a description may give just the ones that it wants to set. The beams and the
 * reflections have no "enabled" of their own: in EffectSettings they are std::optional, and being
 * there at all is what switches them on.
 */
#include "engine/render/EffectSettings.h"

#include "engine/content/Fields.h"

namespace engine {

void BloomSettings::Describe(Fields<BloomSettings>& fields)
{
    fields.Optional("enabled", &BloomSettings::enabled);
    fields.Optional("intensity", &BloomSettings::intensity);
    fields.Optional("threshold", &BloomSettings::threshold);
    // With a divider of 4, a picture of 1920 by 1080 gathers its glow at 480 by 270.
    fields.Optional("divider", &BloomSettings::divider);
    fields.Optional("spread", &BloomSettings::spread);
}

void OcclusionSettings::Describe(Fields<OcclusionSettings>& fields)
{
    fields.Optional("enabled", &OcclusionSettings::enabled);
    fields.Optional("intensity", &OcclusionSettings::intensity);
    fields.Optional("radius", &OcclusionSettings::radius);
    fields.Optional("sampleCount", &OcclusionSettings::sampleCount);
    fields.Optional("downsampling", &OcclusionSettings::downsampling);
    fields.Optional("highPrecision", &OcclusionSettings::highPrecision);
}

void AntialiasingSettings::Describe(Fields<AntialiasingSettings>& fields)
{
    fields.Optional("enabled", &AntialiasingSettings::enabled);
    fields.Optional("preset", &AntialiasingSettings::preset);
}

void GradingSettings::Describe(Fields<GradingSettings>& fields)
{
    fields.Optional("enabled", &GradingSettings::enabled);
    fields.Optional("exposure", &GradingSettings::exposure);
    fields.Optional("saturation", &GradingSettings::saturation);
    fields.Optional("contrast", &GradingSettings::contrast);
    fields.Optional("vignette", &GradingSettings::vignette);
}

void BeamSettings::Describe(Fields<BeamSettings>& fields)
{
    fields.Optional("density", &BeamSettings::density);
    // These two work together with the density: at 0.5, a height of 20 and a share of 0.2, the air
    // thins from 0.5 at 20 m to 0.1 at 40 m.
    fields.Optional("fogHeight", &BeamSettings::fogHeight);
    fields.Optional("aboveFogShare", &BeamSettings::aboveFogShare);
    fields.Optional("sampleCount", &BeamSettings::sampleCount);
    fields.Optional("resolutionDivider", &BeamSettings::resolutionDivider);
    fields.Optional("blurCount", &BeamSettings::blurCount);
}

void ReflectionSettings::Describe(Fields<ReflectionSettings>& fields)
{
    fields.Optional("lowResolution", &ReflectionSettings::lowResolution);
    fields.Optional("iterations", &ReflectionSettings::iterations);
    fields.Optional("maxDistance", &ReflectionSettings::maxDistance);
}

} // namespace engine
