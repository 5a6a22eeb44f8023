/*
 * Works out which space matters for shadows in a slice of a view between two depths. Around fits
 * an orthographic box about the slice in the light's own axes and returns the matrix that a shadow
 * map is drawn with. ShadowReach instead builds planes around the slice and everything between it
 * and the light, so that Intersects can drop casters whose shadows cannot land there. Both take
 * their corners from View::RayThrough, scaled by depth.
 */
#include "engine/render/ShadowVolume.h"

#include <algorithm>

namespace engine {

ShadowVolume ShadowVolume::Around(const View& view, float fromDepth, float toDepth, Vector3 direction, int texels,
                                  ShadowFit fit)
{
    // A rotation alone, without a translation, keeps the origin of light space fixed in the world.
    // The rounding to whole texels below relies on that.
    const Matrix4 toLight = Matrix4::Compose({}, Quaternion::LookRotation(direction).Inverse());
    Bounds covered;
    // A sphere around the slice keeps its size however the view turns, so the map does too. The
    // other fit is tighter but changes with every turn.
    if (fit == ShadowFit::Stable) {
        const float widening = view.halfExtent.SquaredLength();
        // At this depth the near and far corners are equally far away. With widening 0.5 and
        // depths 2 and 10 it is 6 * 1.5 = 9, and both distances are about 7.14. In a wide view it
        // would pass the far end, where the far corners alone decide, hence the limit.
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
        // The spare hundredth makes up for the rounding of the corner, which can shift the box by
        // half a texel. That is enough from about a hundred texels upwards.
        const float needed = covered.Size()[axis] * 1.01f;
        // Rounds up to the next sixth of a doubling: 10.1 metres becomes 2 to the power 3.5, about
        // 11.3.
        const float size = std::exp2(std::ceil(std::log2(needed) * StepsPerDoubling) / StepsPerDoubling);
        const float texel = size / static_cast<float>(texels);
        // Center reads both ends, so the minimum has to be replaced before the maximum, which then
        // follows from it.
        covered.min[axis] = std::round((covered.Center()[axis] - size / 2) / texel) * texel;
        covered.max[axis] = covered.min[axis] + size;
        texelSize = std::max(texelSize, texel);
    }
    // Casters nearer to the sun are flattened onto the near plane, which distorts them; the margin makes that rare.
    covered.min.z -= 60;
    covered.max.z += 1;
    return {Matrix4::Orthographic(covered.min, covered.max) * toLight, texelSize};
}

ShadowReach::ShadowReach(const View& view, float fromDepth, float toDepth, Vector4 light)
{
    // Corner i has bit 0 set on the right, bit 1 at the top and bit 2 at the far end. Side (bit, value) has the
    // corners with that bit at that value.
    std::array<Vector3, 8> corners;
    // The mean of the corners lies inside the slice and tells planeThrough which way is inwards.
    Vector3 middle;
    for (int i = 0; i < 8; ++i) {
        const Vector2 at{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f};
        corners[static_cast<std::size_t>(i)] = view.position + view.RayThrough(at) * (i & 4 ? toDepth : fromDepth);
        middle = middle + corners[static_cast<std::size_t>(i)] / 8;
    }
    // Facing inwards.
    const auto planeThrough = [&](Vector3 point, Vector3 normal) {
        const float length = normal.Length();
        // Corners that coincide, as the near ones do at depth 0, or a light in line with an edge
        // give no normal. The zero plane returned instead rejects no box.
        if (length < 1e-6f)
            return Vector4{};
        normal = normal / length;
        const Vector4 plane{normal.x, normal.y, normal.z, -Dot(normal, point)};
        return Dot(normal, middle) + plane.w < 0 ? plane * -1 : plane;
    };
    // With w at 1 this asks whether the lamp is on the inner side of the plane; with w at 0 only
    // the direction counts. A side that fails is left out, as the space runs on through it towards
    // the light.
    const auto lit = [&](Vector4 plane) { return Dot(plane.Xyz(), light.Xyz()) + plane.w * light.w >= 0; };

    std::array<std::array<Vector4, 2>, 3> sides;
    for (int bit = 0; bit < 3; ++bit) {
        for (int value = 0; value < 2; ++value) {
            // The other two bits run through their values.
            const int step1 = bit == 0 ? 2 : 1;
            const int step2 = bit == 2 ? 2 : 4;
            // For the far side, bit 2 at value 1, this gives corners 4, 5, 6 and 7.
            const auto corner = [&](int a, int b) {
                return corners[static_cast<std::size_t>((value << bit) | a * step1 | b * step2)];
            };
            Vector4& side = sides[static_cast<std::size_t>(bit)][static_cast<std::size_t>(value)];
            side = planeThrough(corner(0, 0), Cross(corner(1, 0) - corner(0, 0), corner(0, 1) - corner(0, 0)));
            if (lit(side))
                planes[static_cast<std::size_t>(count++)] = side;
        }
    }
    for (int i = 0; i < 8; ++i) {
        for (int bit = 0; bit < 3; ++bit) {
            // Starting only where the bit is clear visits each of the twelve edges once. With the
            // six sides that makes at most 18 planes, the size of the array.
            if (i >> bit & 1)
                continue;
            const int other1 = (bit + 1) % 3;
            const int other2 = (bit + 2) % 3;
            const Vector4& side1 = sides[static_cast<std::size_t>(other1)][static_cast<std::size_t>(i >> other1 & 1)];
            const Vector4& side2 = sides[static_cast<std::size_t>(other2)][static_cast<std::size_t>(i >> other2 & 1)];
            // The outline runs where just one of the two sides that share an edge is lit.
            if (lit(side1) == lit(side2))
                continue;
            const Vector3 from = corners[static_cast<std::size_t>(i)];
            const Vector3 to = corners[static_cast<std::size_t>(i | 1 << bit)];
            const Vector3 toLight = light.Xyz() - from * light.w;
            planes[static_cast<std::size_t>(count++)] = planeThrough(from, Cross(to - from, toLight));
        }
    }
}

bool ShadowReach::Intersects(const Bounds& box) const
{
    const Vector3 center = box.Center();
    const Vector3 extents = box.Extents();
    if (box.IsEmpty())
        return false;
    for (int i = 0; i < count; ++i) {
        const Vector4& plane = planes[static_cast<std::size_t>(i)];
        // How far the box extends from its centre along the normal. With normal (0.6, 0.8, 0) and
        // extents of 1 it is 1.4, so the box is out only when its centre is more than 1.4 behind
        // the plane.
        const float reach =
            std::abs(plane.x) * extents.x + std::abs(plane.y) * extents.y + std::abs(plane.z) * extents.z;
        if (Dot(plane.Xyz(), center) + plane.w < -reach)
            return false;
    }
    return true;
}

} // namespace engine
