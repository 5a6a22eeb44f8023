#pragma once

#include "engine/math/Shapes.h"

#include <span>
#include <vector>

namespace engine {

/// Geometry in world space from which the navigation mesh is made, or by which it is blocked.
struct NavShape {
    std::vector<Vector3> triangles; ///< Three corners each, clockwise from outside.
    /// The convex ground plan of an upright solid, which has no room inside. Empty for any other shape.
    std::vector<Vector3> footprint;
    Bounds bounds;

    bool operator==(const NavShape&) const = default;

    /// The unit cube around the origin, moved by `matrix`.
    static NavShape Box(const Matrix4& matrix);
    /// The upright cylinder that fits into that cube.
    static NavShape Cylinder(const Matrix4& matrix);
    /// A skin of triangles, three corners each.
    static NavShape Skin(std::span<const Vector3> corners, const Matrix4& matrix);
};

} // namespace engine
