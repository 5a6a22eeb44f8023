/*
 * Keeps a Detour mesh in step with a changing set of sources and answers queries on it. Adding or
 * removing a source only notes its tiles as stale; build later replaces them one by one, for
 * Build, for a query through BuildAround, or from what Foresee prepared. A query can thus replace
 * tiles and invalidate polygon references held elsewhere, which the version lets their holders
 * notice.
 */
#include "engine/navigation/TiledMesh.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"

#include <DetourNode.h>

namespace engine {
namespace {

// With 32-bit polygon references, 4096 tiles take 12 bits and 1024 polygons 10, leaving 10 for
// Detour's salt, the fewest that init accepts.
constexpr int MaxTiles = 4096;
constexpr int MaxSearchSteps = 4096;
/// So dear that the way out from under an obstacle is the shortest one.
constexpr float BlockedCost = 1000;
/// A body finds its footing, and a destination counts as reached, within this many metres.
constexpr float FootingRadius = 4;
/// A destination farther than this from the mesh has no path at all.
constexpr float DestinationRadius = 32;

/// The tiles that a box touches, or comes near enough to change.
struct TileRange {
    NavTile first;
    NavTile last;

    // A box from 12.5 to 13 m in x is widened to 11.7 to 13.8 m, and so touches tiles 0 and 1.
    explicit TileRange(const Bounds& bounds)
    {
        constexpr float Border = NavTileBorder * NavCellSize;
        first = {FloorToInt((bounds.min.x - Border) / NavTileSize), FloorToInt((bounds.min.z - Border) / NavTileSize)};
        last = {FloorToInt((bounds.max.x + Border) / NavTileSize), FloorToInt((bounds.max.z + Border) / NavTileSize)};
    }

    bool Contains(NavTile tile) const
    {
        return tile.x >= first.x && tile.x <= last.x && tile.z >= first.z && tile.z <= last.z;
    }
};

} // namespace

dtQueryFilter MakeNavFilter(NavAreaMask areas, const NavAreaCosts& costs)
{
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas & (NavBlockedFlag - 1)));
    filter.setExcludeFlags(NavBlockedFlag);
    for (int area = 0; const float cost : costs) {
        // Detour estimates the rest of the way at about its plain length; a cost below 1 would
        // make that too high, and the route no longer the cheapest.
        filter.setAreaCost(area, std::max(cost, 1.0f));
        // Matters only once the exclusion above is lifted, as FilterFrom and Underfoot do.
        filter.setAreaCost(NavBlockedAreaOffset + area++, BlockedCost);
    }
    return filter;
}

TiledMesh::TiledMesh()
{
    const dtNavMeshParams params{{0, 0, 0}, NavTileSize, NavTileSize, MaxTiles, NavPolygonsPerTile};
    Assert(dtStatusSucceed(mesh.init(&params)) && dtStatusSucceed(query.init(&mesh, MaxSearchSteps)),
           "the navigation mesh cannot be set up");
}

TiledMesh::SourceId TiledMesh::Add(NavSource source)
{
    // Must come before the move below, which takes the shape away.
    markStale(source);
    // Ids only grow, so the map's order is the order of joining, which settles the area where two
    // floors are equally high.
    sources.emplace(++lastId, std::move(source));
    return lastId;
}

const NavSource* TiledMesh::Find(SourceId id) const
{
    const auto found = sources.find(id);
    return found == sources.end() ? nullptr : &found->second;
}

void TiledMesh::Remove(SourceId id)
{
    // The extracted node still holds the source, so its tiles can be found; an unknown id changes
    // nothing.
    if (const auto removed = sources.extract(id))
        markStale(removed.mapped());
}

std::vector<NavTile> TiledMesh::TilesUnder(const NavSource& source)
{
    std::vector<NavTile> tiles;
    const TileRange range(source.shape.bounds);
    for (int x = range.first.x; x <= range.last.x; ++x) {
        for (int z = range.first.z; z <= range.last.z; ++z)
            tiles.push_back({x, z});
    }
    return tiles;
}

void TiledMesh::markStale(const NavSource& source)
{
    // Kept apart because Build takes ground first and BuildAround looks at ground only.
    std::set<NavTile>& stale = source.role == NavSource::Role::Obstacle ? staleObstacles : staleGround;
    for (const NavTile tile : TilesUnder(source))
        stale.insert(tile);
}

// The pointers lead into the map and hold until their source is removed.
std::vector<const NavSource*> TiledMesh::sourcesOf(NavTile tile) const
{
    std::vector<const NavSource*> touching;
    for (const auto& [id, source] : sources) {
        if (TileRange(source.shape.bounds).Contains(tile))
            touching.push_back(&source);
    }
    return touching;
}

void TiledMesh::Foresee(NavTile tile, std::span<const NavSource> added, std::span<const SourceId> leaving)
{
    Foreseen& outcome = foreseen[tile];
    outcome.sources.clear();
    // Copies are kept in the order that sourcesOf will give later, since wasForeseen compares them
    // one by one.
    for (const auto& [id, source] : sources) {
        if (TileRange(source.shape.bounds).Contains(tile) && !Contains(leaving, id))
            outcome.sources.push_back(source);
    }
    for (const NavSource& source : added) {
        if (TileRange(source.shape.bounds).Contains(tile))
            outcome.sources.push_back(source);
    }
    // Pointers are taken only once the vector is complete, because growing it could move the
    // sources.
    std::vector<const NavSource*> touching;
    for (const NavSource& source : outcome.sources)
        touching.push_back(&source);
    outcome.data = BuildNavTile(tile, touching);
}

void TiledMesh::TakeForeseen(std::span<const NavTile> tiles)
{
    for (const NavTile tile : tiles) {
        const bool isStale = staleGround.contains(tile) || staleObstacles.contains(tile);
        // A result that no longer matches is dropped, and its tile stays stale for a later build.
        if (isStale && wasForeseen(tile, sourcesOf(tile)))
            build(tile);
        foreseen.erase(tile);
    }
}

bool TiledMesh::wasForeseen(NavTile tile, std::span<const NavSource* const> touching) const
{
    const auto found = foreseen.find(tile);
    return found != foreseen.end() &&
           std::ranges::equal(found->second.sources, touching, {}, {}, [](const NavSource* source) { return *source; });
}

void TiledMesh::Build(int count)
{
    // A build takes its tile out of both sets, so one that is stale in both counts once.
    for (; count > 0 && !(staleGround.empty() && staleObstacles.empty()); --count)
        build(staleGround.empty() ? *staleObstacles.begin() : *staleGround.begin());
}

void TiledMesh::BuildAround(Vector3 point, float radius)
{
    const TileRange range(Bounds::Around(point, Vector3::One * (2 * radius)));
    for (auto next = staleGround.begin(); next != staleGround.end();) {
        // The iterator moves on first, because build erases this tile from the set.
        const NavTile tile = *next++;
        if (range.Contains(tile) && (rebuildsOnDemand || !Polygons().getTileAt(tile.x, tile.z, 0)))
            build(tile);
    }
}

void TiledMesh::build(NavTile tile)
{
    // Cleared even if the build then fails, so the tile is tried again only when a source near it
    // changes.
    staleGround.erase(tile);
    staleObstacles.erase(tile);
    ++version;

    const std::vector<const NavSource*> touching = sourcesOf(tile);
    const bool isForeseen = wasForeseen(tile, touching);
    Result<NavTileData> data = isForeseen ? std::move(foreseen.find(tile)->second.data) : BuildNavTile(tile, touching);
    if (isForeseen)
        foreseen.erase(tile);
    // addTile refuses a place that is taken, so the old tile goes first. Where there is none, the
    // reference is 0 and nothing happens.
    mesh.removeTile(mesh.getTileRefAt(tile.x, tile.z, 0), nullptr, nullptr);
    if (data && data->bytes) {
        // With DT_TILE_FREE_DATA the mesh frees the bytes, but only once it has accepted them.
        // Until then the pointer must keep them, or a failure would leak.
        if (dtStatusSucceed(mesh.addTile(data->bytes.get(), data->size, DT_TILE_FREE_DATA, 0, nullptr)))
            std::ignore = data->bytes.release();
        else
            data = Fail("the mesh is full");
    }
    if (!data) {
        Log::Error("No navigation mesh near x {}, z {}: {}", static_cast<float>(tile.x) * NavTileSize,
                   static_cast<float>(tile.z) * NavTileSize, data.Message());
    }
}

std::optional<MeshPoint> TiledMesh::Nearest(Vector3 point, float radius, const dtQueryFilter& filter)
{
    // Detour visits every tile of the search box, there or not.
    constexpr float LargestRadius = 1000;
    constexpr float FarthestCoordinate = 1e6f;
    // Negated so that NaN, for which these comparisons are false, is turned away too.
    if (!(point.Length() < FarthestCoordinate && radius >= 0))
        return {};
    radius = std::min(radius, LargestRadius);
    // Most points are on the mesh or close to it, and a small box is cheap.
    for (float reach = std::min(radius, 0.5f);; reach = std::min(radius, reach * 4)) {
        // A radius of 4 is searched at 0.5, 2 and 4 m. Building comes first so that changed ground
        // is found.
        BuildAround(point, reach);
        const Vector3 extents = Vector3::One * reach;
        MeshPoint found;
        query.findNearestPoly(&point.x, &extents.x, &filter, &found.polygon, &found.position.x);
        // The box reaches farther at its corners than along its axes, so a find can still lie too
        // far away.
        if (found.polygon && Distance(found.position, point) <= reach)
            return found;
        if (reach == radius)
            return {};
    }
}

std::optional<MeshPoint> TiledMesh::Underfoot(Vector3 point, dtQueryFilter filter)
{
    filter.setExcludeFlags(0);
    return Nearest(point, FootingRadius, filter);
}

dtQueryFilter TiledMesh::FilterFrom(dtPolyRef polygon, dtQueryFilter filter) const
{
    if (FlagsOf(polygon) & NavBlockedFlag)
        filter.setExcludeFlags(0);
    return filter;
}

unsigned short TiledMesh::FlagsOf(dtPolyRef polygon) const
{
    // Stays 0 for a polygon that does not exist, and FilterFrom then leaves its filter unchanged.
    unsigned short flags = 0;
    mesh.getPolyFlags(polygon, &flags);
    return flags;
}

const Route& TiledMesh::FindRoute(MeshPoint start, Vector3 destination, const dtQueryFilter& filter)
{
    route.status = PathStatus::Invalid;
    route.polygons.clear();
    route.effort = 1;
    const std::optional<MeshPoint> goal = Nearest(destination, DestinationRadius, filter);
    // Looking for the goal may have built the tile under the start anew.
    if (!mesh.isValidPolyRef(start.polygon))
        start = Underfoot(start.position, filter).value_or(MeshPoint{});
    if (!goal || !start.polygon)
        return route;

    const dtQueryFilter wayOut = FilterFrom(start.polygon, filter);
    int count = 0;
    route.polygons.resize(Route::MaxPolygons);
    // If the goal cannot be reached, the path leads to the polygon that came nearest to it.
    query.findPath(start.polygon, goal->polygon, &start.position.x, &goal->position.x, &wayOut, route.polygons.data(),
                   &count, Route::MaxPolygons);
    route.polygons.resize(static_cast<std::size_t>(count));
    if (count == 0)
        return route;
    // On a single polygon findPath returns before it touches its nodes, and their count would be
    // that of an earlier search.
    if (start.polygon != goal->polygon)
        route.effort = query.getNodePool()->getNodeCount();

    const bool reached = route.polygons.back() == goal->polygon;
    route.end = goal->position;
    if (!reached)
        query.closestPointOnPoly(route.polygons.back(), &goal->position.x, &route.end.x, nullptr);
    // For a destination 10 m off the mesh the path may reach the goal, yet it is Partial, because
    // 10 exceeds 4.
    route.status =
        reached && Distance(route.end, destination) <= FootingRadius ? PathStatus::Complete : PathStatus::Partial;
    return route;
}

std::span<const Vector3> TiledMesh::Straighten(Vector3 start, Vector3 end, std::span<const dtPolyRef> polygons)
{
    int count = 0;
    query.findStraightPath(&start.x, &end.x, polygons.data(), static_cast<int>(polygons.size()), &corners[0].x, nullptr,
                           nullptr, &count, Route::MaxPolygons);
    return {corners.data(), static_cast<std::size_t>(count)};
}

NavRay TiledMesh::Cast(MeshPoint start, Vector3 target, const dtQueryFilter& filter)
{
    if (!target.IsFinite())
        return {true, start.position, 0};
    const dtQueryFilter wayOut = FilterFrom(start.polygon, filter);
    std::array<dtPolyRef, Route::MaxPolygons> crossed;
    int count = 0;
    float fraction = 0;
    Vector3 normal;
    query.raycast(start.polygon, &start.position.x, &target.x, &wayOut, &fraction, &normal.x, crossed.data(), &count,
                  Route::MaxPolygons);

    // A ray that ends on an edge, as one to a sampled point does, has arrived.
    constexpr float Touching = 1e-3f;
    const Vector3 stop = Lerp(start.position, target, fraction);
    NavRay ray{Distance(stop, target) > Touching, stop, 0};
    // The ray is traced in x and z only, so the height comes from the last polygon crossed.
    if (count > 0)
        query.closestPointOnPoly(crossed[static_cast<std::size_t>(count - 1)], &stop.x, &ray.position.x, nullptr);
    ray.distance = Distance(start.position, ray.position);
    return ray;
}

} // namespace engine
