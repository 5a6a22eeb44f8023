#pragma once

#include "engine/navigation/TileBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <set>

namespace engine {

/// A place on the mesh.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vector3 position;
};

/// The polygons between two places.
struct Route {
    static constexpr int MaxPolygons = 512;

    PathStatus status = PathStatus::Invalid;
    Vector3 end;
    std::vector<dtPolyRef> polygons;
    int effort = 0; ///< The number of search steps it took.
};

/// Admits the given areas, but not what obstacles cover.
dtQueryFilter MakeNavFilter(NavAreaMask areas, const NavAreaCosts& costs);

/// The navigation mesh and its sources; private to this folder. A changed source makes the tiles under it stale, and
/// they serve as they are until they are built again.
class TiledMesh {
public:
    using SourceId = int;

    TiledMesh();

    SourceId Add(NavSource source);
    void Remove(SourceId id);
    const NavSource* Find(SourceId id) const;

    /// The tiles whose outcome the source changes when it comes or goes.
    static std::vector<NavTile> TilesUnder(const NavSource& source);
    /// Builds a tile as it will be once `added` have joined, after those that are there, and `leaving` have gone. It
    /// is kept for the tile's next build, which takes it as it is if the tile's sources are then just those.
    void Foresee(NavTile tile, std::span<const NavSource> added, std::span<const SourceId> leaving);
    /// Builds at once those of the tiles that are stale and were foreseen as they are now, and forgets the rest.
    void TakeForeseen(std::span<const NavTile> tiles);

    /// Builds up to `count` stale tiles.
    void Build(int count);
    /// Builds the tiles around a point whose floors or walls have changed, so that new ground carries at once.
    void BuildAround(Vector3 point, float radius);
    /// Whether floors or walls are still to join or leave the mesh.
    /// While this is off, queries make do with stale tiles, and build only those that are missing.
    void SetRebuildsOnDemand(bool rebuilds) { rebuildsOnDemand = rebuilds; }
    int StaleGroundCount() const { return static_cast<int>(staleGround.size()); }
    bool IsGroundStale() const { return !staleGround.empty(); }
    /// Grows with every tile that is built.
    int Version() const { return version; }

    /// The nearest place within a straight distance.
    std::optional<MeshPoint> Nearest(Vector3 point, float radius, const dtQueryFilter& filter);
    /// Where something that is at `point` stands, under an obstacle too.
    std::optional<MeshPoint> Underfoot(Vector3 point, dtQueryFilter filter);
    /// `filter` for someone on that polygon: whoever is under an obstacle may walk out of it.
    dtQueryFilter FilterFrom(dtPolyRef polygon, dtQueryFilter filter) const;
    unsigned short FlagsOf(dtPolyRef polygon) const;

    /// The result lasts until the next call.
    const Route& FindRoute(MeshPoint start, Vector3 destination, const dtQueryFilter& filter);
    /// The corners of the shortest line through `polygons`, both ends included; they last until the next call.
    std::span<const Vector3> Straighten(Vector3 start, Vector3 end, std::span<const dtPolyRef> polygons);
    NavRay Cast(MeshPoint start, Vector3 target, const dtQueryFilter& filter);

    dtNavMesh& Polygons() { return mesh; }
    dtNavMeshQuery& Query() { return query; }

private:
    void markStale(const NavSource& source);
    void build(NavTile tile);
    std::vector<const NavSource*> sourcesOf(NavTile tile) const;
    bool wasForeseen(NavTile tile, std::span<const NavSource* const> touching) const;

    dtNavMesh mesh;
    dtNavMeshQuery query;
    std::map<SourceId, NavSource> sources;
    SourceId lastId = 0;
    bool rebuildsOnDemand = true;
    std::set<NavTile> staleGround;
    std::set<NavTile> staleObstacles;
    struct Foreseen {
        std::vector<NavSource> sources;
        Result<NavTileData> data = NavTileData{};
    };
    std::map<NavTile, Foreseen> foreseen;
    int version = 0;
    Route route;
    std::array<Vector3, Route::MaxPolygons> corners;
};

} // namespace engine
