#pragma once

#include "engine/render/EffectSettings.h"
#include "engine/scene/Component.h"

namespace engine {

/// Base of the components beside a camera that change its picture while they are enabled; a later one overrides an
/// earlier one. Bloom, grading and anti-aliasing are done once, to the whole window, as the topmost camera with any
/// effect asks.
class CameraEffect : public Component {
public:
    virtual void Configure(EffectSettings& settings) const = 0;
};

/// The usual effects in one asset, which cameras may share. The default is the game's look.
class PostProfile : public Asset {
public:
    static void Describe(Fields<PostProfile>& fields);

    BloomSettings bloom;
    OcclusionSettings occlusion;
    AntialiasingSettings antialiasing;
    GradingSettings grading;
};

class PostProcessing : public CameraEffect {
public:
    static void Describe(Fields<PostProcessing>& fields);
    void Configure(EffectSettings& settings) const override;

    std::shared_ptr<PostProfile> profile = std::make_shared<PostProfile>();
};

/// Shows the beams of the spot lights that have one.
class VolumetricLightEffect : public CameraEffect, public BeamSettings {
public:
    static void Describe(Fields<VolumetricLightEffect>& fields);
    void Configure(EffectSettings& settings) const override;

    /// Further passes of smoothing.
    int upsampledBlurCount = 0;
    /// Allowed for shafts of sunlight. This renderer draws the sun's share as haze, which takes no samples.
    int directionalSampleCount = 0;
};

class ScreenReflectionEffect : public CameraEffect, public ReflectionSettings {
public:
    static void Describe(Fields<ScreenReflectionEffect>& fields);
    void Configure(EffectSettings& settings) const override;
};

/// This and the next three each set one effect, for a camera without a profile.
class AmbientOcclusionEffect : public CameraEffect {
public:
    static void Describe(Fields<AmbientOcclusionEffect>& fields);
    void Configure(EffectSettings& settings) const override;

    bool downsampling = true;
    /// 0 takes three samples, and each step three more.
    int sampleLevel = 0;
};

class BloomEffect : public CameraEffect {
public:
    static void Describe(Fields<BloomEffect>& fields);
    void Configure(EffectSettings& settings) const override;

    float intensity = BloomSettings{}.intensity;
    /// Gathers the glow at half the picture's size rather than a quarter.
    bool halfSizeThreshold = false;
    /// Lets the wide halos fade faster, as in a lens.
    bool realisticUpscaling = false;
    /// These two allow more work to be spent on the glow. This renderer always keeps it as precise as the picture,
    /// and filters it within the frame.
    bool highPrecision = false;
    bool temporalFiltering = false;
};

class ColorGradingEffect : public CameraEffect {
public:
    static void Describe(Fields<ColorGradingEffect>& fields);
    void Configure(EffectSettings& settings) const override;

    /// 0 leaves out the vignette.
    int qualityLevel = 1;
};

class AntialiasingEffect : public CameraEffect {
public:
    void Configure(EffectSettings& settings) const override { settings.antialiasing = {}; }
};

} // namespace engine
