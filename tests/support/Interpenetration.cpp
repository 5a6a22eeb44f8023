/*
 * Finds where the surfaces of two triangle meshes pass through each other. The constructor files a
 * mesh's triangles into a grid; FindCrossing carries the other mesh's triangles into this grid's
 * space, one at a time, and tests each against those filed in the cells around it. Two triangles
 * cross when each straddles the other's plane by more than the tolerance and an edge of one
 * pierces the other. Only surfaces count, so a mesh wholly inside another gives nothing.
 */
#include "support/Interpenetration.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

constexpr int MostCellsAlongAnAxis = 48;
constexpr float SmallestCell = 0.25f;

Bounds boundsOf(Vector3 a, Vector3 b, Vector3 c)
{
    Bounds box;
    box.Include(a);
    box.Include(b);
    box.Include(c);
    return box;
}

/// Whether a point in the plane of a triangle lies inside it; `normal` is the triangle's own, not of unit length.
bool isInside(Vector3 point, Vector3 a, Vector3 b, Vector3 c, Vector3 normal)
{
    // The normal must follow the same order of corners, or the signs turn round. Points on an edge
    // count as inside.
    return Dot(normal, Cross(b - a, point - a)) >= 0 && Dot(normal, Cross(c - b, point - b)) >= 0 &&
           Dot(normal, Cross(a - c, point - c)) >= 0;
}

/// Where an edge of the first triangle passes through the second, if it does.
std::optional<Vector3> edgeThrough(const std::array<Vector3, 3>& edges, const std::array<float, 3>& heights, Vector3 a,
                                   Vector3 b, Vector3 c, Vector3 normal)
{
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        // Past this test one height is negative and the other is not, so the division below never
        // meets 0.
        if ((heights[i] < 0) == (heights[j] < 0))
            continue;
        // Heights of 0.3 and -0.1 give 0.3 / 0.4: the plane is met three quarters along the edge.
        const Vector3 point = edges[i] + (edges[j] - edges[i]) * (heights[i] / (heights[i] - heights[j]));
        if (isInside(point, a, b, c, normal))
            return point;
    }
    return std::nullopt;
}

/// Heights of three points over a triangle's plane, and whether they lie clearly on both sides of it.
bool straddles(const std::array<Vector3, 3>& points, Vector3 origin, Vector3 unitNormal, float tolerance,
               std::array<float, 3>& heights)
{
    for (int i = 0; i < 3; ++i)
        heights[i] = Dot(unitNormal, points[i] - origin);
    // Touching or shallow contact does not count: with a tolerance of 0.01, heights of 0.5, 0.2
    // and -0.005 do not straddle.
    return std::ranges::max(heights) > tolerance && std::ranges::min(heights) < -tolerance;
}

} // namespace

SurfaceGrid::SurfaceGrid(const MeshData& mesh)
{
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Triangle triangle{mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                                mesh.positions[mesh.indices[i + 2]]};
        // Slivers have no usable normal, and FindCrossing needs one from each triangle.
        if (Cross(triangle.b - triangle.a, triangle.c - triangle.a).SquaredLength() < 1e-12f)
            continue;
        triangles.push_back(triangle);
        bounds.Include(boundsOf(triangle.a, triangle.b, triangle.c));
    }
    if (triangles.empty())
        return;
    const Vector3 size = bounds.Size();
    for (int axis = 0; axis < 3; ++axis) {
        // A side of 24 gets 48 cells of 0.5. A side of 0.6 would need 2.4 of the smallest cells,
        // and gets 3 of 0.2.
        const float cell = std::max(size[axis] / MostCellsAlongAnAxis, SmallestCell);
        counts[axis] = std::max(1, static_cast<int>(std::ceil(size[axis] / cell)));
        // A flat mesh has size 0 along an axis, yet cellsOf divides by this width.
        cellSize[axis] = std::max(size[axis] / counts[axis], 1e-4f);
    }
    cells.resize(static_cast<std::size_t>(counts[0]) * counts[1] * counts[2]);
    for (std::uint32_t index = 0; index < triangles.size(); ++index) {
        const Triangle& triangle = triangles[index];
        const auto [x0, x1, y0, y1, z0, z1] = cellsOf(boundsOf(triangle.a, triangle.b, triangle.c));
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z)
                    cells[(static_cast<std::size_t>(x) * counts[1] + y) * counts[2] + z].push_back(index);
    }
    visited.assign(triangles.size(), 0);
}

std::array<int, 6> SurfaceGrid::cellsOf(const engine::Bounds& box) const
{
    std::array<int, 6> range{};
    for (int axis = 0; axis < 3; ++axis) {
        // Boxes beyond the grid fall into its border cells, so indices stay in range and a
        // triangle just outside, within the tolerance, is still compared.
        const auto cell = [&](float at) {
            return std::clamp(static_cast<int>(std::floor((at - bounds.min[axis]) / cellSize[axis])), 0,
                              counts[axis] - 1);
        };
        range[2 * axis] = cell(box.min[axis]);
        range[2 * axis + 1] = cell(box.max[axis]);
    }
    return range;
}

std::optional<Vector3> SurfaceGrid::Lowest(const Matrix4& matrix) const
{
    std::optional<Vector3> lowest;
    // Corners are enough, since a flat triangle has its lowest point at one of them. An empty mesh
    // yields nothing.
    for (const Triangle& triangle : triangles)
        for (Vector3 corner : {triangle.a, triangle.b, triangle.c})
            if (const Vector3 moved = matrix.TransformPoint(corner); !lowest || moved.y < lowest->y)
                lowest = moved;
    return lowest;
}

std::optional<Vector3> SurfaceGrid::FindCrossing(const SurfaceGrid& other, const Matrix4& otherToHere,
                                                 float tolerance) const
{
    if (triangles.empty() || other.triangles.empty())
        return std::nullopt;
    const engine::Bounds reach{bounds.min - Vector3::One * tolerance, bounds.max + Vector3::One * tolerance};
    if (!other.bounds.Transformed(otherToHere).Intersects(reach))
        return std::nullopt;

    std::array<float, 3> heights{}, ownHeights{};
    for (const Triangle& moved : other.triangles) {
        const std::array<Vector3, 3> points{otherToHere.TransformPoint(moved.a), otherToHere.TransformPoint(moved.b),
                                            otherToHere.TransformPoint(moved.c)};
        const engine::Bounds box = boundsOf(points[0], points[1], points[2]);
        if (!box.Intersects(reach))
            continue;
        const Vector3 movedNormal = Cross(points[1] - points[0], points[2] - points[0]);
        const Vector3 movedUnit = movedNormal.Normalized();

        // A triangle can be filed in several cells but needs testing once. A new number makes the
        // old marks in `visited` stale without clearing them. This const method writes them, so
        // two threads must not query one grid together.
        ++visit;
        const auto [x0, x1, y0, y1, z0, z1] = cellsOf(box);
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z)
                    for (std::uint32_t index : cells[(static_cast<std::size_t>(x) * counts[1] + y) * counts[2] + z]) {
                        if (std::exchange(visited[index], visit) == visit)
                            continue;
                        const Triangle& own = triangles[index];
                        const Vector3 normal = Cross(own.b - own.a, own.c - own.a);
                        // Both planes are tested, as a triangle can straddle the other's plane far
                        // away from it. The calls also fill the heights that edgeThrough needs.
                        if (!straddles(points, own.a, normal.Normalized(), tolerance, heights) ||
                            !straddles({own.a, own.b, own.c}, points[0], movedUnit, tolerance, ownHeights))
                            continue;
                        if (auto point = edgeThrough(points, heights, own.a, own.b, own.c, normal))
                            return point;
                        // Both ways round are needed: where a large face is pierced by a thin
                        // spike, only the spike's edges pass through, and either mesh may hold the
                        // spike.
                        if (auto point = edgeThrough({own.a, own.b, own.c}, ownHeights, points[0], points[1], points[2],
                                                     movedNormal))
                            return point;
                    }
    }
    return std::nullopt;
}
