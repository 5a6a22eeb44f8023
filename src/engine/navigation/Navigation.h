#pragma once

#include "engine/core/System.h"
#include "engine/navigation/NavTypes.h"
#include "engine/scene/Scenes.h"

#include <memory>
#include <optional>

namespace engine {

class Crowd;
class NavAgent;
class TiledMesh;
struct CrowdMember;
struct NavPost;

/// The navigation mesh that the enabled NavSurfaces make, and the agents on it. A service.
///
/// Changes join the mesh a few tiles a frame. Whatever asks about a place first has the ground there built, so that
/// nobody need wait for the mesh. The tiles that a scene changes as it is added, or as it is made ready to go, are
/// built ahead, a tile a frame at a gentle pace, and join the mesh the moment that the scene comes or goes.
class Navigation : public System, private ScenePreparer {
public:
    Navigation();
    ~Navigation() override;

    /// The nearest point of the mesh within a straight distance that no obstacle covers.
    std::optional<Vector3> Sample(Vector3 point, float maxDistance, NavAreaMask areas = AllNavAreas);
    /// Walks straight from the mesh at `from` towards `to`, whose height does not matter. Far from the mesh it is
    /// blocked at once.
    NavRay Raycast(Vector3 from, Vector3 to, NavAreaMask areas = AllNavAreas);
    /// The cheapest path by the general area costs. It first builds all tiles that wait.
    NavPath FindPath(Vector3 from, Vector3 to, NavAreaMask areas = AllNavAreas);

    /// What agents start with: `navigation = { areaCosts = { { area = 3, cost = 4 } } }` in the configuration, else 1.
    float AreaCost(int area) const;
    /// Whether surfaces have yet to join or leave the mesh.
    bool IsBuilding() const;

    /// The steps that all agents' searches may take in a frame. One search always runs to its end.
    int SearchStepsPerFrame() const { return searchStepsPerFrame; }
    void SetSearchStepsPerFrame(int steps) { searchStepsPerFrame = steps; }
    /// How many seconds ahead agents foresee collisions.
    float AvoidancePredictionTime() const { return avoidancePredictionTime; }
    void SetAvoidancePredictionTime(float seconds) { avoidancePredictionTime = seconds; }

    /// For this folder's components.
    TiledMesh& GetMesh() { return *mesh; }

private:
    friend class NavAgent;

    struct Plan;

    void OnNavigation() override;
    bool Prepare(const Scene& scene, bool arriving, Pace pace) override;
    void Moved(const Scene& scene, bool arrived) override;
    Plan makePlan(const Scene& scene, bool arriving) const;

    NavAreaCosts areaCosts;
    int searchStepsPerFrame = 100;
    float avoidancePredictionTime = 2;

    std::unique_ptr<TiledMesh> mesh;
    int tilesLeftStale = 0;
    std::unique_ptr<Crowd> crowd;
    std::vector<NavAgent*> walking;
    std::vector<CrowdMember*> members;
    std::vector<NavPost> posts;
    std::vector<Plan> plans;
    int frames = 0;
};

} // namespace engine
