#pragma once

#include <optional>

namespace engine {

template <class T>
class Fields;

/// Whatever is brighter than paint in sunlight glows into its surroundings.
struct BloomSettings {
    static void Describe(Fields<BloomSettings>& fields);

    bool enabled = true;
    /// About 0.08 by day and 0.5 by night.
    float intensity = 0.3f;
    /// Linear brightness; white paint in the sun has about 1.
    float threshold = 1.3f;
    /// The glow is gathered at the picture's size divided by this: 2 or 4.
    int divider = 4;
    /// 0 to 1: the weight of each wider halo against the one inside it.
    float spread = 0.95f;
};

/// Darkens corners and the ground under things.
struct OcclusionSettings {
    static void Describe(Fields<OcclusionSettings>& fields);

    bool enabled = true;
    float intensity = 1.3f;
    /// Metres.
    float radius = 0.8f;
    int sampleCount = 3;
    /// Works at half the picture's width and height.
    bool downsampling = true;
    /// Keeps the result in half floats rather than bytes.
    bool highPrecision = false;
};

/// Fast approximate anti-aliasing.
struct AntialiasingSettings {
    static void Describe(Fields<AntialiasingSettings>& fields);

    bool enabled = true;
    /// 0 blends along each edge over a few pixels; 1 to 4 follow it ever farther.
    int preset = 0;
};

struct GradingSettings {
    static void Describe(Fields<GradingSettings>& fields);

    bool enabled = true;
    float exposure = 1;
    float saturation = 1.05f;
    /// 0 to 1.
    float contrast = 0.15f;
    /// 0 to 1: how much darker the corners are.
    float vignette = 0.18f;
};

/// The air that makes the beams of spot lights visible.
struct BeamSettings {
    static void Describe(Fields<BeamSettings>& fields);

    /// About 0.05 by day and 0.5 by night.
    float density = 0.5f;
    /// Metres above y = 0. From there to twice that height the density falls to `aboveFogShare` of itself.
    float fogHeight = 20;
    float aboveFogShare = 0.2f;
    /// Along the part of each ray that is inside a beam.
    int sampleCount = 4;
    /// Beams are drawn at the picture's size divided by this.
    int resolutionDivider = 2;
    /// Passes that smooth the samples' grain.
    int blurCount = 1;
};

/// Glossy surfaces mirror what is in the picture.
struct ReflectionSettings {
    static void Describe(Fields<ReflectionSettings>& fields);

    /// Works at half the picture's width and height.
    bool lowResolution = true;
    int iterations = 64;
    /// Metres.
    float maxDistance = 40;
};

/// All that is done to one camera's picture. The default does nothing but fit it to the display.
struct EffectSettings {
    BloomSettings bloom{.enabled = false};
    OcclusionSettings occlusion{.enabled = false};
    AntialiasingSettings antialiasing{.enabled = false};
    GradingSettings grading{.enabled = false};
    std::optional<BeamSettings> beams;
    std::optional<ReflectionSettings> reflections;
};

} // namespace engine
