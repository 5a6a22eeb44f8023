/*
 * Turns a unit box, a unit cylinder or loose triangles into world-space geometry. Box and cylinder
 * differ only in the outline they hand to `prism`, which builds walls and caps and passes them
 * through `Skin`, where corners are transformed, bounds gathered and winding settled.
 */
#include "engine/navigation/NavShape.h"

#include <array>

namespace engine {
namespace {

constexpr int CylinderSides = 16;
constexpr float UprightCosine = 0.999f;

/// A convex outline, clockwise from above, drawn out from y = -0.5 to 0.5.
NavShape prism(std::span<const Vector3> outline, const Matrix4& matrix)
{
    constexpr Vector3 Half = Vector3::Up / 2;
    std::vector<Vector3> corners;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector3 a = outline[i];
        const Vector3 b = outline[(i + 1) % outline.size()];
        corners.insert(corners.end(), {a + Half, a - Half, b - Half, a + Half, b - Half, b + Half});
        // The caps are fans from the first corner, so the first and last edges add nothing to
        // them. A square gets 8 wall and 4 cap triangles. The bottom ones run the other way round
        // to face down.
        if (i > 0 && i + 1 < outline.size())
            corners.insert(corners.end(),
                           {outline[0] + Half, a + Half, b + Half, outline[0] - Half, b - Half, a - Half});
    }
    NavShape shape = NavShape::Skin(corners, matrix);
    // A tilt of up to about 2.5 degrees still counts as upright. Beyond that, or upside down, the
    // footprint stays empty and only the skin describes the shape.
    if (matrix.TransformVector(Vector3::Up).Normalized().y > UprightCosine) {
        for (const Vector3 corner : outline)
            shape.footprint.push_back(matrix.TransformPoint(corner));
    }
    return shape;
}

} // namespace

NavShape NavShape::Box(const Matrix4& matrix)
{
    constexpr std::array<Vector3, 4> Square{{{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}};
    return prism(Square, matrix);
}

NavShape NavShape::Cylinder(const Matrix4& matrix)
{
    std::array<Vector3, CylinderSides> circle;
    for (std::size_t i = 0; i < circle.size(); ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / CylinderSides;
        circle[i] = {std::sin(angle) / 2, 0, std::cos(angle) / 2};
    }
    return prism(circle, matrix);
}

NavShape NavShape::Skin(std::span<const Vector3> corners, const Matrix4& matrix)
{
    NavShape shape;
    shape.triangles.reserve(corners.size());
    for (const Vector3 corner : corners) {
        shape.triangles.push_back(matrix.TransformPoint(corner));
        shape.bounds.Include(shape.triangles.back());
    }
    // A negative triple product of the axes, as from a scale of (-1, 1, 1), means that the matrix
    // turns triangles inside out. Swapping two corners of each makes them face outwards again.
    const bool mirrored = Dot(Cross(matrix.columns[0].Xyz(), matrix.columns[1].Xyz()), matrix.columns[2].Xyz()) < 0;
    for (std::size_t i = 0; mirrored && i + 2 < shape.triangles.size(); i += 3)
        std::swap(shape.triangles[i], shape.triangles[i + 1]);
    return shape;
}

} // namespace engine
