#include "engine/render/ShadowVolume.h"

#include <algorithm>

namespace engine {

ShadowVolume ShadowVolume::Around(const View& view, float fromDepth, float toDepth, Vector3 direction, int texels,
                                  ShadowFit fit)
{
    const Matrix4 toLight = Matrix4::Compose({}, Quaternion::LookRotation(direction).Inverse());
    Bounds covered;
    if (fit == ShadowFit::Stable) {
        const float widening = view.halfExtent.SquaredLength();
        const float middle = std::min((fromDepth + toDepth) / 2 * (1 + widening), toDepth);
        const float radius = std::hypot(toDepth - middle, toDepth * std::sqrt(widening));
        covered =
            Bounds::Around(toLight.TransformPoint(view.position + view.forward * middle), Vector3::One * (2 * radius));
    } else {
        for (const float depth : {fromDepth, toDepth}) {
            for (const Vector2 corner : {Vector2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
                covered.Include(toLight.TransformPoint(view.position + view.RayThrough(corner) * depth));
        }
    }

    // Edges crawl unless the map grows in coarse steps and moves by whole texels.
    constexpr float StepsPerDoubling = 6;
    float texelSize = 0;
    for (int axis = 0; axis < 2; ++axis) {
        const float needed = covered.Size()[axis] * 1.01f;
        const float size = std::exp2(std::ceil(std::log2(needed) * StepsPerDoubling) / StepsPerDoubling);
        const float texel = size / static_cast<float>(texels);
        covered.min[axis] = std::round((covered.Center()[axis] - size / 2) / texel) * texel;
        covered.max[axis] = covered.min[axis] + size;
        texelSize = std::max(texelSize, texel);
    }
    // Casters nearer to the sun are flattened onto the near plane, which distorts them; the margin makes that rare.
    covered.min.z -= 60;
    covered.max.z += 1;
    return {Matrix4::Orthographic(covered.min, covered.max) * toLight, texelSize};
}

} // namespace engine
