#include "engine/render/LightGrid.h"

#include <algorithm>

namespace engine {
namespace {

Vector2 fromAbove(Vector3 point)
{
    return {point.x, point.z};
}

/// How far a light reaches from its position along a level direction.
float reachTowards(const LightVolume& light, Vector2 direction)
{
    const float offAxis = std::acos(Clamp(Dot(fromAbove(light.direction), direction), -1, 1));
    return light.range * std::max(0.0f, std::cos(std::max(0.0f, offAxis - Radians(light.halfAngle))));
}

/// The lowest and the highest height that a light reaches. A beam aimed upwards from a mast does not reach the ground
/// beneath it, though its bounding sphere may.
Vector2 heightsReached(const LightVolume& light)
{
    const float fromUp = std::acos(Clamp(light.direction.y, -1, 1));
    const float halfAngle = Radians(light.halfAngle);
    // The largest and the smallest upward part of a direction within the cone.
    const float steepestUp = std::cos(std::max(0.0f, fromUp - halfAngle));
    const float steepestDown = -std::cos(std::max(0.0f, Pi - fromUp - halfAngle));
    return {light.position.y + light.range * std::min(0.0f, steepestDown),
            light.position.y + light.range * std::max(0.0f, steepestUp)};
}

} // namespace

Sphere LightVolume::BoundingSphere() const
{
    if (halfAngle >= 60)
        return {position, range};
    const float radius = range / (2 * std::cos(Radians(halfAngle)));
    return {position + direction * radius, radius};
}

void LightGrid::Fill(std::span<const LightVolume> lights)
{
    std::ranges::fill(cells, Cell{});
    std::ranges::fill(counts, 0);
    Bounds all;
    for (const LightVolume& light : lights) {
        const Sphere sphere = light.BoundingSphere();
        const Vector2 heights = heightsReached(light);
        all.Include(Bounds{{sphere.center.x - sphere.radius, heights.x, sphere.center.z - sphere.radius},
                           {sphere.center.x + sphere.radius, heights.y, sphere.center.z + sphere.radius}});
    }
    // The outermost cells stand for everything beyond them, so a margin keeps them empty.
    const Vector2 size = fromAbove(all.Size()) * 1.1f + Vector2{1, 1};
    corner = fromAbove(all.Center()) - size / 2;
    cellsPerMetre = {CellsPerSide / size.x, CellsPerSide / size.y};
    // Whatever lies above or below the layers is beyond every light, so it may take the outermost layer's list.
    bottom = all.min.y;
    layersPerMetre = Layers / std::max(all.Size().y, 1e-3f);

    for (std::size_t i = 0; i < std::min(lights.size(), MaxLights); ++i)
        add(lights[i], static_cast<std::uint8_t>(i + 1));
}

const LightGrid::Cell& LightGrid::At(Vector3 point) const
{
    return cells[static_cast<std::size_t>((layerAt(point.y) * CellsPerSide + cellAlong(1, point.z)) * CellsPerSide +
                                          cellAlong(0, point.x))];
}

int LightGrid::cellAlong(int axis, float coordinate) const
{
    return static_cast<int>(Clamp((coordinate - corner[axis]) * cellsPerMetre[axis], 0, CellsPerSide - 1));
}

int LightGrid::layerAt(float height) const
{
    return static_cast<int>(Clamp((height - bottom) * layersPerMetre, 0, Layers - 1));
}

void LightGrid::add(const LightVolume& light, std::uint8_t number)
{
    // Seen from above the light lies within a polygon, whose sides cut each row of cells down to one run. A side that
    // faces +x may end the run, one that faces -x may start it, and one that faces along z does neither.
    struct Side {
        Vector2 normal;
        float reach;
        /// How much further it lets the run reach for a row's half height.
        float slack;
    };
    std::array<Side, 12> ends;
    std::array<Side, 12> starts;
    std::size_t endCount = 0;
    std::size_t startCount = 0;
    const float halfRow = 0.5f / cellsPerMetre.y;
    const float heading = std::atan2(light.direction.z, light.direction.x);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const float angle = heading + 2 * Pi * static_cast<float>(i) / ends.size();
        const Vector2 normal{std::cos(angle), std::sin(angle)};
        const Side side{normal, reachTowards(light, normal), std::abs(normal.y) * halfRow};
        if (normal.x > 0.01f)
            ends[endCount++] = side;
        else if (normal.x < -0.01f)
            starts[startCount++] = side;
    }

    const Vector2 heights = heightsReached(light);
    const int lowest = layerAt(heights.x);
    const int highest = layerAt(heights.y);
    const int lastRow = cellAlong(1, light.position.z + reachTowards(light, {0, 1}));
    for (int row = cellAlong(1, light.position.z - reachTowards(light, {0, -1})); row <= lastRow; ++row) {
        const float z = corner.y + static_cast<float>(2 * row + 1) * halfRow - light.position.z;
        const auto room = [z](const Side& side) {
            return (side.reach - side.normal.y * z + side.slack) / side.normal.x;
        };
        float from = -light.range;
        float to = light.range;
        for (const Side& side : std::span(ends).first(endCount))
            to = std::min(to, room(side));
        for (const Side& side : std::span(starts).first(startCount))
            from = std::max(from, room(side));
        const int firstColumn = cellAlong(0, light.position.x + from);
        const int lastColumn = cellAlong(0, light.position.x + to);
        for (int layer = lowest; layer <= highest; ++layer) {
            // Pointers of our own: for all the compiler knows, a byte written through the vectors' could move them, so
            // it would read them again for every cell.
            const auto rowStart = static_cast<std::size_t>((layer * CellsPerSide + row) * CellsPerSide);
            std::uint8_t* const rowCounts = counts.data() + rowStart;
            Cell* const rowCells = cells.data() + rowStart;
            for (int column = firstColumn; column <= lastColumn; ++column) {
                if (std::uint8_t& count = rowCounts[column]; count < std::tuple_size_v<Cell>)
                    rowCells[column][count++] = number;
            }
        }
    }
}

} // namespace engine
