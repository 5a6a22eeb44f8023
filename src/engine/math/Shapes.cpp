/*
 * Computes overlaps of rectangles and boxes, and the upright box around a transformed one, leaving
 * its inputs unchanged.
 */
#include "engine/math/Shapes.h"

#include <algorithm>

namespace engine {

Rectangle Rectangle::Intersection(const Rectangle& other) const
{
    const Vector2 low{std::max(x, other.x), std::max(y, other.y)};
    const Vector2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // Spans 0 to 2 and 5 to 6 give 2 - 5 = -3, which becomes 0, so IsEmpty() holds.
    return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
}

bool Bounds::Intersects(const Bounds& other) const
{
    return min.x <= other.max.x && min.y <= other.max.y && min.z <= other.max.z && other.min.x <= max.x &&
           other.min.y <= max.y && other.min.z <= max.z;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    // An empty box reports centre and extents of zero, and would otherwise come out as a single
    // point.
    if (IsEmpty())
        return {};
    const Vector3 extents = Extents();
    Vector3 reach;
    // Absolute values keep opposite signs from cancelling: half sizes 1 and 1 turned by 45 degrees
    // reach 0.71 + 0.71, about 1.41.
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4& column = matrix.columns[axis];
        reach += Vector3{std::abs(column.x), std::abs(column.y), std::abs(column.z)} * extents[axis];
    }
    const Vector3 center = matrix.TransformPoint(Center());
    return {center - reach, center + reach};
}

} // namespace engine
