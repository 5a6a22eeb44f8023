#pragma once

#include "engine/geometry/MeshData.h"
#include "engine/math/Matrix.h"

#include <optional>

/// The triangles of a mesh, sorted into a grid of cells in the mesh's own space, to find where another surface cuts
/// through them.
class SurfaceGrid {
public:
    explicit SurfaceGrid(const engine::MeshData& mesh);

    const engine::Bounds& Bounds() const { return bounds; }
    /// The lowest of the corners, once moved; nothing for an empty mesh.
    std::optional<engine::Vector3> Lowest(const engine::Matrix4& matrix) const;

    /// A point in this mesh's space at which a triangle of `other`, moved by `otherToHere`, crosses a triangle of
    /// this one by more than `tolerance` on both sides. Surfaces that only touch or lie in one plane do not count.
    std::optional<engine::Vector3> FindCrossing(const SurfaceGrid& other, const engine::Matrix4& otherToHere,
                                                float tolerance = 0.004f) const;

private:
    struct Triangle {
        engine::Vector3 a, b, c;
    };

    /// The cells that a box overlaps, clamped to the grid, as index ranges per axis.
    std::array<int, 6> cellsOf(const engine::Bounds& box) const;

    std::vector<Triangle> triangles;
    engine::Bounds bounds;
    engine::Vector3 cellSize;
    std::array<int, 3> counts{};
    std::vector<std::vector<std::uint32_t>> cells;
    mutable std::vector<std::uint32_t> visited;
    mutable std::uint32_t visit = 0;
};
