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

/// The space from which a light can throw shadows onto a part of a view: that part, drawn out towards the light.
class ShadowReach {
public:
    /// The part between two depths. `light` is where the light comes from: a lamp's position and 1, or the direction
    /// towards the sun and 0.
    ShadowReach(const View& view, float fromDepth, float toDepth, Vector4 light);

    /// Never misses an overlap, but may report one beside an edge.
    bool Intersects(const Bounds& box) const;

private:
    /// The sides that face the light, and one through each edge of the outline that the light sees.
    std::array<Vector4, 18> planes;
    int count = 0;
};

} // namespace engine
