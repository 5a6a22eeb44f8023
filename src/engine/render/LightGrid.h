#pragma once

#include "engine/render/View.h"

#include <span>
#include <vector>

namespace engine {

/// Where a spot or point light reaches.
struct LightVolume {
    Vector3 position;
    Vector3 direction;
    float range = 0;
    /// Degrees from the axis to the rim; 180 for a point light.
    float halfAngle = 180;

    Sphere BoundingSphere() const;
};

/// A map of the ground in layers of height that lists, for each cell, the lights that may reach something in it. A
/// pixel then pays only for the few lights of its cell: a lamp high on a mast is not listed at the ground below.
class LightGrid {
public:
    static constexpr int CellsPerSide = 64;
    static constexpr int Layers = 4;
    static constexpr std::size_t MaxLights = 255;
    /// The lights' indices plus one; 0 ends the list.
    using Cell = std::array<std::uint8_t, 16>;

    /// Fits the grid around the lights. Where a cell overflows, the earlier ones win.
    void Fill(std::span<const LightVolume> lights);

    const Cell& At(Vector3 point) const;
    /// Row by row along z, layer after layer from the lowest.
    std::span<const Cell> Cells() const { return cells; }
    /// The world x and z of the first cell's corner, and the cells per metre along each.
    Vector4 Placement() const { return {corner.x, corner.y, cellsPerMetre.x, cellsPerMetre.y}; }
    /// The height at which the lowest layer starts, and the layers per metre.
    Vector2 Heights() const { return {bottom, layersPerMetre}; }

private:
    void add(const LightVolume& light, std::uint8_t number);
    int cellAlong(int axis, float coordinate) const;
    int layerAt(float height) const;

    std::vector<Cell> cells = std::vector<Cell>(CellsPerSide * CellsPerSide * Layers);
    /// How many lights each cell lists so far.
    std::vector<std::uint8_t> counts = std::vector<std::uint8_t>(cells.size());
    Vector2 corner;
    Vector2 cellsPerMetre;
    float bottom = 0;
    float layersPerMetre = 0;
};

} // namespace engine
