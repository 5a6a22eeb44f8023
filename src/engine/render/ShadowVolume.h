#pragma once

#include "engine/render/QualitySettings.h"
#include "engine/render/View.h"

namespace engine {

/// What one of the sun's shadow maps covers.
struct ShadowVolume {
    /// Covers the part of `view` between two depths, for a sun that shines along `direction`.
    static ShadowVolume Around(const View& view, float fromDepth, float toDepth, Vector3 direction, int texels,
                               ShadowFit fit);

    Matrix4 projection;
    /// Metres.
    float texelSize;
};

} // namespace engine
