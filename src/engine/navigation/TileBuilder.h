#pragma once

#include "engine/core/Result.h"
#include "engine/navigation/NavShape.h"
#include "engine/navigation/NavTypes.h"

#include <compare>
#include <memory>

namespace engine {

constexpr float NavCellSize = 0.2f; ///< Metres. Anything coarser loses the stairs.
constexpr int NavTileCells = 64;
constexpr float NavTileSize = NavCellSize * NavTileCells;
/// How far beyond its own square a tile's outcome depends on the geometry, in cells.
constexpr int NavTileBorder = 4;
constexpr int NavPolygonsPerTile = 1024;

/// A polygon's flags hold the bit of its area, and this one where an obstacle stands on it.
constexpr unsigned short NavBlockedFlag = 1 << NavAreaCount;
/// What an obstacle adds to a polygon's area number, so that the covered part has a cost of its own.
constexpr int NavBlockedAreaOffset = 16;

/// One shape's share in the mesh.
struct NavSource {
    enum class Role { Floor, Wall, Obstacle };

    NavShape shape;
    Role role = Role::Floor;
    int area = 0;

    bool operator==(const NavSource&) const = default;
};

struct NavTile {
    int x = 0;
    int z = 0;

    auto operator<=>(const NavTile&) const = default;
};

/// A tile as Detour takes it; no bytes when there is nothing to walk on.
struct NavTileData {
    struct Free {
        void operator()(unsigned char* bytes) const;
    };

    std::unique_ptr<unsigned char, Free> bytes;
    int size = 0;
};

/// Turns the sources that touch a tile into its polygons. Where floors overlap at one height, the area is that of the
/// highest, and of the last among equals.
Result<NavTileData> BuildNavTile(NavTile tile, std::span<const NavSource* const> sources);

} // namespace engine
