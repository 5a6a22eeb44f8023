/*
 * Moves one body along the mesh and steers it to a destination, with a Detour corridor holding its
 * place and the polygons ahead. New destinations, filters and mesh changes only raise
 * searchWanted; Search fills the corridor that Steer and RemainingDistance read. filterHere is the
 * filter as it applies to the polygon underfoot, and Place and Slide renew it.
 */
#include "engine/navigation/Walker.h"

#include <algorithm>

namespace engine {
namespace {

// Seconds between shortcuts, and also the lead at which a corner triggers one: at 4 m/s, from 1 m
// away.
constexpr float ShortcutInterval = 0.25f;
constexpr float ShortcutRange = 20;
/// Sideways metres for each metre forward. Exactly along an edge, it is a toss-up on which side of the next vertex a
/// step passes, and the path may wind itself round it.
constexpr float Drift = 0.005f;

Vector3 toVector(const float* v)
{
    return {v[0], v[1], v[2]};
}

Vector3 level(Vector3 v)
{
    return {v.x, 0, v.z};
}

} // namespace

Walker::Walker(TiledMesh& tiledMesh) : mesh(tiledMesh)
{
    // A route may hold 512 polygons, and setCorridor demands fewer than the capacity.
    corridor.init(Route::MaxPolygons + 1);
    corridor.reset(0, &Vector3::Zero.x);
}

void Walker::SetFilter(const dtQueryFilter& areasAndCosts)
{
    filter = areasAndCosts;
    refreshFilter();
    searchWanted = destination.has_value();
}

void Walker::refreshFilter()
{
    filterHere = mesh.FilterFrom(corridor.getFirstPoly(), filter);
}

bool Walker::Place(Vector3 point)
{
    const MeshPoint footing = mesh.Underfoot(point, filter).value_or(MeshPoint{0, point});
    corridor.reset(footing.polygon, &footing.position.x);
    walls.reset();
    refreshFilter();
    // Read after Underfoot, which may itself have built tiles.
    meshVersion = mesh.Version();
    hasPath = false;
    pending = searchWanted = destination.has_value();
    return IsOnMesh();
}

void Walker::Slide(Vector3 point)
{
    if (!IsOnMesh() || !point.IsFinite() || level(point) == level(Position()))
        return;
    const dtPolyRef before = corridor.getFirstPoly();
    corridor.movePosition(&point.x, &mesh.Query(), &filterHere);
    if (corridor.getFirstPoly() == before)
        return;
    // An empty exclusion is how FilterFrom shows that the body is under an obstacle. Once it is
    // out, the path may still cross covered ground, so a new one is wanted.
    const bool wasCovered = filterHere.getExcludeFlags() == 0;
    refreshFilter();
    if (wasCovered && filterHere.getExcludeFlags() != 0)
        searchWanted = destination.has_value();
}

void Walker::FollowMeshChanges()
{
    if (meshVersion == mesh.Version())
        return;
    meshVersion = mesh.Version();
    const auto exists = [this](dtPolyRef polygon) { return mesh.Polygons().isValidPolyRef(polygon); };
    // Without footing the corridor holds the reference 0, which is not valid, so the body looks
    // for footing again at each change.
    if (!std::all_of(corridor.getPath(), corridor.getPath() + corridor.getPathCount(), exists))
        Place(Position());
    else if (status != PathStatus::Complete || pending)
        searchWanted = destination.has_value();
}

Vector3 Walker::Position() const
{
    return toVector(corridor.getPos());
}

void Walker::SetDestination(Vector3 point)
{
    constexpr float SamePlace = 0.01f;
    // Compared with the stored point, so small moves add up: in steps of 4 mm the third is taken.
    if (destination && Distance(*destination, point) < SamePlace)
        return;
    destination = point;
    pending = searchWanted = true;
}

void Walker::ClearPath()
{
    const Vector3 position = Position();
    corridor.reset(corridor.getFirstPoly(), &position.x);
    destination.reset();
    status = PathStatus::Complete;
    hasPath = pending = searchWanted = false;
}

int Walker::Search()
{
    const MeshPoint start{corridor.getFirstPoly(), Position()};
    // Needs a destination. The route is the mesh's own buffer, so it is copied into the corridor
    // before another search overwrites it.
    const Route& route = mesh.FindRoute(start, *destination, filter);
    status = route.status;
    hasPath = status != PathStatus::Invalid;
    if (hasPath)
        corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    else
        corridor.reset(start.polygon, &start.position.x);
    searchWanted = false;
    // The rest of the way may be on ground that is still to be built.
    pending = status != PathStatus::Complete && mesh.IsGroundStale();
    secondsToShortcut = 0;
    return route.effort;
}

Vector3 Walker::PathEnd() const
{
    return hasPath ? toVector(corridor.getTarget()) : Position();
}

float Walker::RemainingDistance() const
{
    // Infinity keeps a body that waits for its path from seeming to have arrived.
    if (!hasPath)
        return pending ? Infinity : 0;
    const std::span<const Vector3> corners =
        mesh.Straighten(Position(), PathEnd(), {corridor.getPath(), static_cast<std::size_t>(corridor.getPathCount())});
    float distance = 0;
    Vector3 reached = Position();
    // Corners at 0, 3 and 7 m add 0, 3 and 4, as exchange yields the previous corner.
    for (const Vector3 corner : corners)
        distance += Distance(std::exchange(reached, corner), corner);
    return distance + Distance(reached, PathEnd());
}

Vector3 Walker::Steer(float speed, float braking, float stoppingDistance, float deltaTime)
{
    if (!hasPath)
        return Vector3::Zero;
    constexpr int MaxCorners = 3;
    std::array<Vector3, MaxCorners> corners;
    std::array<unsigned char, MaxCorners> flags;
    std::array<dtPolyRef, MaxCorners> polygons;
    const int count =
        corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), MaxCorners, &mesh.Query(), &filterHere);
    if (count == 0)
        return Vector3::Zero;

    const auto last = static_cast<std::size_t>(count - 1);
    const Vector3 toCorner = level(corners[0] - Position());
    // Braking needs the end among these corners. With 1 m left and braking 8, the root allows 4
    // m/s; with 4 mm left and a step of 0.02 s, the last term allows 0.2 m/s, so the step does not
    // overshoot.
    if (flags[last] & DT_STRAIGHTPATH_END) {
        const float left =
            std::max(toCorner.Length() + level(corners[last] - corners[0]).Length() - stoppingDistance, 0.f);
        speed = std::min({speed, std::sqrt(2 * braking * left), left / deltaTime});
    }
    secondsToShortcut -= deltaTime;
    // A shortcut needs a corner beyond the next to aim at. It changes the corridor only, so this
    // step still heads for the old corner.
    if (count > 1 && (secondsToShortcut <= 0 || toCorner.Length() < speed * ShortcutInterval))
        cutCorner(corners[1]);
    return (toCorner + Cross(Vector3::Up, toCorner) * Drift).Normalized() * speed;
}

/// The search runs from edge to edge and leaves needless kinks. A shortcut stays inside the area that it starts in, so
/// that it never undoes what the costs chose.
void Walker::cutCorner(Vector3 corner)
{
    secondsToShortcut = ShortcutInterval;
    dtQueryFilter sameArea = filter;
    sameArea.setIncludeFlags(mesh.FlagsOf(corridor.getFirstPoly()));
    corridor.optimizePathVisibility(&corner.x, std::min(Distance(corner, Position()), ShortcutRange), &mesh.Query(),
                                    &sameArea);
}

const dtLocalBoundary& Walker::Walls(float range)
{
    // For a range of 2 m the walls are gathered anew after 0.5 m, or once their polygons are gone
    // or fail the filter.
    if (level(Position() - toVector(walls.getCenter())).Length() > range / 4 ||
        !walls.isValid(&mesh.Query(), &filterHere))
        walls.update(corridor.getFirstPoly(), corridor.getPos(), range, &mesh.Query(), &filterHere);
    return walls;
}

} // namespace engine
