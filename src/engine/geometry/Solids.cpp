/*
 * Generates the basic solids. Box and Disc write their vertices directly, while Plane and Lathe
 * lay out rows of points for Loft. Cylinder and Sphere are lathed profiles, and Torus is a closed
 * Tube. The order in which points are listed decides which way a surface faces, so it must not be
 * changed on its own.
 */
#include "engine/geometry/Generators.h"

#include <algorithm>
#include <array>

namespace engine::shapes {

namespace {

/// Adds a convex face that looks along its vertices' normals, whichever way round its corners are given.
void addOutwardFace(MeshData& mesh, std::initializer_list<std::uint32_t> corners)
{
    const std::uint32_t* index = corners.begin();
    const std::vector<Vector3>& p = mesh.positions;
    // Makes a fan from the first corner: four corners give the triangles 0 1 2 and 0 2 3.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const std::uint32_t a = index[0], b = index[i - 1], c = index[i];
        const Vector3 outwards = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        const float facing = Dot(Cross(p[b] - p[a], p[c] - p[a]), outwards);
        // A triangle without area faces nowhere and is left out, as happens to box faces that the
        // largest bevel shrinks to a point.
        if (facing > 0)
            mesh.AddTriangle(a, b, c);
        else if (facing < 0)
            mesh.AddTriangle(a, c, b);
    }
}

/// Upright and unmirrored for someone who looks at the face.
Vector2 boxUv(Vector3 sign, int axis)
{
    const std::array<Vector2, 3> byAxis{
        {{sign.z * sign.x, sign.y}, {sign.x * sign.y, sign.z}, {-sign.x * sign.z, sign.y}}};
    // Moves the range from -1 to 1 onto 0 to 1.
    return (byAxis[axis] + Vector2{1, 1}) / 2;
}

// 0 degrees gives (0, 1) and 90 gives (1, 0). Most callers use the second value as z, but Sphere
// uses it as height.
Vector2 onCircle(float degrees)
{
    return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

} // namespace

MeshData Box(Vector3 size, float bevel)
{
    // Half the shortest side is the most that can be cut before opposite edges would pass each
    // other.
    bevel = Clamp(bevel, 0, std::min({size.x, size.y, size.z}) / 2);
    // Each of the eight corners, whose bits say on which side of each axis it lies, has a vertex on three faces.
    MeshData mesh;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        for (int axis = 0; axis < 3; ++axis) {
            Vector3 normal;
            normal[axis] = sign[axis];
            // Pulls the vertex in along the two axes other than the face's own: for a cube of size
            // 2 with bevel 0.1, the corner (1, 1, 1) lies at (1, 0.9, 0.9) on the x face.
            mesh.AddVertex(Scale(size / 2, sign) + (normal - sign) * bevel, normal, boxUv(sign, axis));
        }
    }
    // Relies on the order of the loops above, three vertices to a corner.
    const auto vertex = [](int corner, int axis) { return static_cast<std::uint32_t>(corner * 3 + axis); };
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int a = 1 << axis, b = 1 << second, c = 1 << third;
        // Sums of these bits name corners: for axis 0 the bits are 1, 2 and 4, and the far face
        // has corners 1, 3, 7 and 5.
        for (int side : {0, a})
            addOutwardFace(
                mesh, {vertex(side, axis), vertex(side + b, axis), vertex(side + b + c, axis), vertex(side + c, axis)});
        // Four edges run along each axis. A strip joins the vertices of the two faces beside it,
        // so their normals blend across it and it looks round.
        if (bevel > 0)
            for (int edge : {0, b, c, b + c})
                addOutwardFace(mesh, {vertex(edge, second), vertex(edge + a, second), vertex(edge + a, third),
                                      vertex(edge, third)});
    }
    if (bevel > 0)
        for (int corner = 0; corner < 8; ++corner)
            addOutwardFace(mesh, {vertex(corner, 0), vertex(corner, 1), vertex(corner, 2)});
    return mesh;
}

MeshData Plane(Vector2 size)
{
    const float x = size.x / 2, z = size.y / 2;
    // Rows run towards +x and follow each other towards +z, which makes Loft face them up.
    return Loft(std::array<Vector3, 4>{{{-x, 0, -z}, {x, 0, -z}, {-x, 0, z}, {x, 0, z}}}, 2);
}

MeshData Disc(float radius, int sides)
{
    MeshData mesh;
    for (int i = 0; i < sides; ++i) {
        const Vector2 p = onCircle(360.0f * i / sides);
        mesh.AddVertex({p.x * radius, 0, p.y * radius}, Vector3::Up, (p + Vector2{1, 1}) / 2);
        // A fan from the first rim point needs no centre vertex; 16 sides take 14 triangles.
        if (i >= 2)
            mesh.AddTriangle(0, i - 1, i);
    }
    return mesh;
}

MeshData Cylinder(float bottomRadius, float topRadius, float height, int sides)
{
    const float y = height / 2;
    MeshData mesh = Lathe(std::array<Vector2, 2>{{{bottomRadius, -y}, {topRadius, y}}}, {.sides = sides});
    if (topRadius > 0)
        mesh.Append(Disc(topRadius, sides), Matrix4::Compose({0, y, 0}, {}));
    // The lid is mirrored in y to face down, and Append's Transform turns its winding to match.
    // Lids keep their own vertices, so the rim stays sharp.
    if (bottomRadius > 0)
        mesh.Append(Disc(bottomRadius, sides), Matrix4::Compose({0, -y, 0}, {}, {1, -1, 1}));
    return mesh;
}

MeshData Sphere(float radius, int sides)
{
    const int rings = std::max(sides / 2, 2);
    std::vector<Vector2> profile{{0, -radius}};
    // Goes from the bottom pole to the top so that the surface faces outwards. With 16 sides there
    // are 8 rings, and i = 4 is the equator. The poles are added by hand to have a radius of
    // exactly 0.
    for (int i = 1; i < rings; ++i)
        profile.push_back(onCircle(180 - 180.0f * i / rings) * radius);
    profile.push_back({0, radius});
    MeshData mesh = Lathe(profile, {.sides = sides, .crease = 180});
    // On a sphere round the origin, a point's direction is its exact normal, which replaces the
    // mean of the faces.
    std::ranges::transform(mesh.positions, mesh.normals.begin(), &Vector3::Normalized);
    return mesh;
}

MeshData Torus(float radius, float tubeRadius, int sides, int tubeSides)
{
    std::vector<Vector3> path;
    for (int i = 0; i < sides; ++i) {
        const Vector2 p = onCircle(360.0f * i / sides) * radius;
        path.push_back({p.x, 0, p.y});
    }
    return Tube(path, tubeRadius, tubeSides, {.closed = true});
}

MeshData Lathe(std::span<const Vector2> profile, const LatheSettings& settings)
{
    if (settings.sides < 1)
        return {};
    const bool closed = std::abs(settings.to - settings.from) >= 360;
    // A full turn reuses its first column, while a part turn needs one more: 4 sides over 180
    // degrees take 5 points, 45 degrees apart.
    const int rowLength = settings.sides + (closed ? 0 : 1);
    const float last = std::max(settings.from, settings.to),
                step = std::abs(settings.to - settings.from) / settings.sides;
    std::vector<Vector3> points;
    for (Vector2 point : profile) {
        for (int i = 0; i < rowLength; ++i) {
            // Angles go down from the larger one, because that is left to right from outside.
            // Swapping from and to therefore changes nothing.
            const Vector2 p = onCircle(last - step * i) * point.x;
            points.push_back({p.x, point.y, p.y});
        }
    }
    return Loft(points, rowLength,
                {.closedRows = closed, .rowCrease = settings.faceted ? 0.0f : 180.0f, .columnCrease = settings.crease});
}

} // namespace engine::shapes
