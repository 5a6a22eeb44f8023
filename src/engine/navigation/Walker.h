#pragma once

#include "engine/navigation/TiledMesh.h"

#include <DetourLocalBoundary.h>
#include <DetourPathCorridor.h>

namespace engine {

/// An agent's point on the mesh and the path that it follows; private to this folder. It knows nothing of others.
class Walker {
public:
    explicit Walker(TiledMesh& mesh);

    void SetFilter(const dtQueryFilter& areasAndCosts);

    /// Finds its footing anew near `point`, and keeps its destination. Returns whether there is any.
    bool Place(Vector3 point);
    /// Slides towards `point` as far as walls and obstacles let it.
    void Slide(Vector3 point);
    /// Finds its footing and its path again where the mesh has changed under them.
    void FollowMeshChanges();

    bool IsOnMesh() const { return corridor.getFirstPoly() != 0; }
    Vector3 Position() const;

    void SetDestination(Vector3 point);
    void ClearPath();
    std::optional<Vector3> Destination() const { return destination; }
    /// Whether Search has work to do.
    bool WantsSearch() const { return searchWanted && IsOnMesh(); }
    /// Returns the number of search steps it took.
    int Search();

    bool HasPath() const { return hasPath; }
    bool IsPending() const { return pending; }
    PathStatus Status() const { return status; }
    Vector3 PathEnd() const;
    float RemainingDistance() const;

    /// The level velocity that follows the path, slowing so as to rest `stoppingDistance` before its end.
    Vector3 Steer(float speed, float braking, float stoppingDistance, float deltaTime);
    /// The nearest stretches of the mesh's edge within `range`.
    const dtLocalBoundary& Walls(float range);

private:
    void refreshFilter();
    void cutCorner(Vector3 corner);

    TiledMesh& mesh;
    dtPathCorridor corridor;
    dtLocalBoundary walls;
    dtQueryFilter filter;
    dtQueryFilter filterHere; ///< The same, and open to obstacles while it stands under one.
    std::optional<Vector3> destination;
    PathStatus status = PathStatus::Complete;
    bool hasPath = false;
    bool pending = false;
    bool searchWanted = false;
    int meshVersion = 0;
    float secondsToShortcut = 0;
};

} // namespace engine
