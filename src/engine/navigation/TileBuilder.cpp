/*
 * Turns the shapes that touch one tile into the bytes of a Detour tile, with Recast doing the
 * geometry. BuildNavTile rasterises floors and walls, paints areas, narrows the floors, marks
 * obstacles, then outlines, cuts and packs. The steps share one compact heightfield, whose area
 * numbers are one higher than the sources' own, so that zero can mean no floor. A tile without
 * floor succeeds with no bytes.
 */
#include "engine/navigation/TileBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>

namespace engine {
namespace {

using Sources = std::span<const NavSource* const>;

constexpr float CellHeight = 0.02f;
// 90 cells of 0.02 m make 1.8 m; Recast connects neighbouring cells only where they share this
// much open height.
constexpr int HeadroomCells = 90;
/// Two steps of 0.2 m: a tread counts as a ledge when its neighbours differ by more than this.
constexpr int ClimbCells = 22;
constexpr float Headroom = HeadroomCells * CellHeight;
constexpr float Climb = ClimbCells * CellHeight;
constexpr int WallDistanceCells = 1;
// The cosine of about 45.6 degrees, compared with the upward part of a triangle's normal.
constexpr float SteepestSlopeCosine = 0.7f;
/// Floors this near to each other in height are one floor.
constexpr float SameFloor = 0.1f;
constexpr int SmallestIslandCells = 16;
constexpr int MergedRegionCells = 400;
constexpr float OutlineErrorCells = 1.1f;
constexpr int LongestEdgeCells = 32;
constexpr float HeightSampleDistance = 0.6f;
constexpr float HeightError = 0.08f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast keeps area 0 for what is not walkable.
unsigned char cellArea(int area)
{
    return static_cast<unsigned char>(area + 1);
}

// The winding decides where the normal points, so a face that looks down has a negative y and
// fails like a steep one.
bool isGentle(const Vector3* corners)
{
    return Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized().y >= SteepestSlopeCosine;
}

// Only the outline's x and z count. Recast skips cells that are already RC_NULL_AREA, so a later
// mark can recolour floor but not bring removed floor back.
void mark(rcContext& context, std::span<const Vector3> outline, float low, float high, unsigned char area,
          rcCompactHeightfield& floors)
{
    if (!outline.empty())
        rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), low, high, area, floors);
}

// Obstacles are left out, so a tile with nothing else yields empty bounds. Tile 1 spans 12.8 to
// 25.6 m and gets 12 to 26.4 m, the 72 cells that findFloors allocates.
Bounds volumeOf(NavTile tile, Sources sources)
{
    Bounds all;
    for (const NavSource* source : sources) {
        if (source->role != NavSource::Role::Obstacle)
            all.Include(source->shape.bounds);
    }
    if (all.IsEmpty())
        return all;
    constexpr float Border = NavTileBorder * NavCellSize;
    const float x = static_cast<float>(tile.x) * NavTileSize;
    const float z = static_cast<float>(tile.z) * NavTileSize;
    // Round heights fall in the middle of a cell, where rounding cannot make a level floor uneven.
    const float bottom = (std::floor(all.min.y / CellHeight) - 1.5f) * CellHeight;
    // With the lowest point at 0 the bottom is -0.03 m, which puts height 0 one and a half cells
    // up.
    return {{x - Border, bottom, z - Border}, {x + NavTileSize + Border, all.max.y + 1, z + NavTileSize + Border}};
}

bool findFloors(rcContext& context, const Bounds& volume, Sources sources, rcCompactHeightfield& floors)
{
    constexpr int Cells = NavTileCells + 2 * NavTileBorder;
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, Cells, Cells, &volume.min.x, &volume.max.x, NavCellSize, CellHeight))
        return false;
    for (const NavSource* source : sources) {
        if (source->role == NavSource::Role::Obstacle)
            continue;
        const std::vector<Vector3>& corners = source->shape.triangles;
        // A tail of fewer than three corners is ignored: seven points give two triangles.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const bool walkable = source->role == NavSource::Role::Floor && isGentle(&corners[i]);
            if (!rcRasterizeTriangle(&context, &corners[i].x, &corners[i + 1].x, &corners[i + 2].x,
                                     walkable ? cellArea(source->area) : RC_NULL_AREA, *solid, 2))
                return false;
        }
    }
    rcFilterLedgeSpans(&context, HeadroomCells, ClimbCells, *solid);
    return rcBuildCompactHeightfield(&context, HeadroomCells, ClimbCells, *solid, floors);
}

/// Leaves no floor inside a wall. A mesh has no footprint, and is solid from its roofs down to its lowest point.
void fillWall(rcContext& context, const NavShape& shape, rcCompactHeightfield& floors)
{
    const float bottom = shape.bounds.min.y - SameFloor;
    if (!shape.footprint.empty())
        return mark(context, shape.footprint, bottom, shape.bounds.max.y + SameFloor, RC_NULL_AREA, floors);
    for (std::size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        const std::span<const Vector3> corners(&shape.triangles[i], 3);
        // Stopping at the lowest corner keeps the removal from rising above a sloping roof.
        if (isGentle(corners.data()))
            mark(context, corners, bottom, std::min({corners[0].y, corners[1].y, corners[2].y}), RC_NULL_AREA, floors);
    }
}

/// Rasterising sees only skins, and gives overlapping floors the larger area number. This sets both right.
void paintAreas(rcContext& context, Sources sources, rcCompactHeightfield& floors)
{
    std::vector<const NavSource*> lowestFirst(sources.begin(), sources.end());
    // Later marks overwrite earlier ones, so the highest top wins. The sort must be stable for the
    // later of two equal floors to win.
    std::ranges::stable_sort(lowestFirst, {}, [](const NavSource* source) { return source->shape.bounds.max.y; });
    for (const NavSource* source : lowestFirst) {
        const NavShape& shape = source->shape;
        if (source->role == NavSource::Role::Wall)
            fillWall(context, shape, floors);
        if (source->role != NavSource::Role::Floor)
            continue;
        // Clears what lies inside a thick floor: for one from 0 to 1 m, cells from -0.1 to 0.56 m.
        if (shape.bounds.Size().y > Climb)
            mark(context, shape.footprint, shape.bounds.min.y - SameFloor, shape.bounds.max.y - Climb, RC_NULL_AREA,
                 floors);
        for (std::size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
            const std::span<const Vector3> corners(&shape.triangles[i], 3);
            if (!isGentle(corners.data()))
                continue;
            const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
            mark(context, corners, low - SameFloor, high + SameFloor, cellArea(source->area), floors);
        }
    }
}

/// The floor under an obstacle stays, as polygons of its own that remember their area.
void markObstacles(rcContext& context, Sources sources, rcCompactHeightfield& floors)
{
    // Obstacles all write this one marker, and the offset is added once afterwards to the saved
    // area. A cell of 3 becomes 19 under one obstacle or two.
    constexpr unsigned char Covered = RC_WALKABLE_AREA;
    const std::span<unsigned char> areas(floors.areas, static_cast<std::size_t>(floors.spanCount));
    const std::vector<unsigned char> uncovered(areas.begin(), areas.end());
    for (const NavSource* source : sources) {
        const NavShape& shape = source->shape;
        // An obstacle whose underside is at 1.5 m covers a floor at 0, for lack of headroom; one
        // at 2 m does not.
        if (source->role == NavSource::Role::Obstacle)
            mark(context, shape.footprint, shape.bounds.min.y - Headroom, shape.bounds.max.y, Covered, floors);
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (areas[i] == Covered)
            areas[i] = static_cast<unsigned char>(uncovered[i] + NavBlockedAreaOffset);
    }
}

Result<NavTileData> pack(NavTile tile, rcPolyMesh& polygons, rcPolyMeshDetail& heights)
{
    for (int i = 0; i < polygons.npolys; ++i) {
        // Undoes the one that cellArea added. A covered cell's 20 becomes area 19, and 19 % 16
        // gives bit 3, joined by NavBlockedFlag.
        const int area = --polygons.areas[i];
        polygons.flags[i] = static_cast<unsigned short>(1 << (area % NavBlockedAreaOffset));
        if (area >= NavBlockedAreaOffset)
            polygons.flags[i] |= NavBlockedFlag;
    }
    // Recast rounds corners up to the next cell and lifts height samples by one more: feet would hover.
    polygons.bmin[1] -= CellHeight / 2;
    // Polygon heights are relative to bmin, but these are stored in metres and need their own
    // shift of 0.03 m.
    for (int i = 0; i < heights.nverts; ++i)
        heights.verts[3 * i + 1] -= 1.5f * CellHeight;

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = heights.meshes;
    params.detailVerts = heights.verts;
    params.detailVertsCount = heights.nverts;
    params.detailTris = heights.tris;
    params.detailTriCount = heights.ntris;
    params.walkableHeight = Headroom;
    params.walkableRadius = WallDistanceCells * NavCellSize;
    params.walkableClimb = Climb;
    params.tileX = tile.x;
    params.tileY = tile.z;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = NavCellSize;
    params.ch = CellHeight;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    NavTileData data;
    // The count comes first, as TiledMesh sets its mesh up for no more polygons than this in a
    // tile.
    if (polygons.npolys > NavPolygonsPerTile || !dtCreateNavMeshData(&params, &bytes, &data.size))
        return Fail("its {} polygons are too many", polygons.npolys);
    data.bytes.reset(bytes);
    return data;
}

} // namespace

// Detour allocated the bytes, so they must go back through dtFree.
void NavTileData::Free::operator()(unsigned char* tileBytes) const
{
    dtFree(tileBytes);
}

Result<NavTileData> BuildNavTile(NavTile tile, Sources sources)
{
    const Bounds volume = volumeOf(tile, sources);
    if (volume.IsEmpty())
        return NavTileData{};

    rcContext context(false);
    const Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!findFloors(context, volume, sources, *floors))
        return Fail("its geometry cannot be rasterised");
    paintAreas(context, sources, *floors);
    // Runs after paintAreas, so that floor also draws back 0.2 m from where a wall has removed
    // some.
    if (!rcErodeWalkableArea(&context, WallDistanceCells, *floors))
        return Fail("its floors cannot be narrowed");
    markObstacles(context, sources, *floors);

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (!rcBuildDistanceField(&context, *floors) ||
        !rcBuildRegions(&context, *floors, NavTileBorder, SmallestIslandCells, MergedRegionCells) ||
        !rcBuildContours(&context, *floors, OutlineErrorCells, LongestEdgeCells, *outlines))
        return Fail("its floors cannot be outlined");
    // No outline means no floor, which is a valid outcome and not an error.
    if (outlines->nconts == 0)
        return NavTileData{};
    if (!rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *floors, HeightSampleDistance, HeightError, *heights))
        return Fail("its floors cannot be cut into polygons");
    if (polygons->npolys == 0)
        return NavTileData{};
    return pack(tile, *polygons, *heights);
}

} // namespace engine
