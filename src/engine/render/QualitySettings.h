#pragma once

namespace engine {

enum class ShadowMode { Disabled, HardOnly, HardAndSoft };

/// 1024, 1536 and 2048 texels a side.
enum class ShadowResolution { Low, Medium, High };

/// Close spends the map on just what is in view; Stable keeps shadow edges still while the camera turns.
enum class ShadowFit { Close, Stable };

enum class AnisotropicFiltering { Disabled, PerTexture, Forced };

/// How much work a picture may cost. `Use<QualitySettings>()`; a change shows in the next frame.
struct QualitySettings {
    ShadowMode shadows = ShadowMode::HardOnly;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    ShadowFit shadowFit = ShadowFit::Close;
    /// Metres from the camera at which the sun's shadows have faded out.
    float shadowDistance = 70;
    /// 2 or more gives the ground near the camera a shadow map of its own.
    int shadowCascades = 0;

    /// How many of the finest mip levels materials go without: each halves their textures' width and height.
    int droppedMipLevels = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::PerTexture;

    /// Above 1, finer levels of detail last farther.
    float lodBias = 1.8f;
    /// Levels of detail with a lower index are replaced by this one.
    int finestLod = 0;

    /// Samples a pixel for opaque surfaces; below 2 there is no multisampling.
    int multisampling = 0;
    /// Whether materials with a soft distance fade where they meet a surface.
    bool softParticles = true;
};

} // namespace engine
