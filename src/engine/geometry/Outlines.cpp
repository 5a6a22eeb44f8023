/*
 * Measures, tests and shrinks closed polygons. Each function wraps from the last point to the
 * first, so an outline must not repeat its first point.
 */
#include "engine/geometry/Outlines.h"

#include <algorithm>

namespace engine::shapes {

float SignedArea(const Outline& outline)
{
    // Sums the cross products of neighbouring points: the unit square, run anticlockwise, gives 2
    // and so an area of 1.
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

bool Encloses(const Outline& outline, Vector2 point)
{
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counts the edges that a ray towards +x crosses. Comparing the ends this way counts a
        // corner at the ray's height once and skips level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < LerpUnclamped(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

Outline Inset(const Outline& outline, float distance)
{
    const auto left = [](Vector2 edge) { return Vector2{-edge.y, edge.x}.Normalized(); };
    const std::size_t count = outline.size();
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 before = left(outline[i] - outline[(i + count - 1) % count]);
        const Vector2 after = left(outline[(i + 1) % count] - outline[i]);
        // The bound keeps the mitre of a needle-sharp corner from shooting far out.
        inset.push_back(outline[i] + (before + after) * (distance / std::max(1 + Dot(before, after), 0.2f)));
    }
    return inset;
}

} // namespace engine::shapes
