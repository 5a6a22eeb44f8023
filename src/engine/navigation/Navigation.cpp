#include "engine/navigation/Navigation.h"

#include "engine/content/Config.h"
#include "engine/core/Lists.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/TiledMesh.h"
#include "engine/scene/Search.h"

#include <functional>
#include <set>

namespace engine {
namespace {

/// A count rather than a time, so that the same tile falls into the same frame on any machine.
constexpr int TilesPerFrame = 1;
/// More stale tiles than this are a whole new scene rather than a change during play, and are built twice as fast.
constexpr int MostTilesOfAChange = 30;

struct AuthoredCost {
    int area = 0;
    float cost = 1;

    static void Describe(Fields<AuthoredCost>& fields)
    {
        fields.Required("area", &AuthoredCost::area);
        fields.Required("cost", &AuthoredCost::cost);
    }

    Status Validate() const { return CheckNavArea(area); }
};

struct NavigationConfig {
    std::vector<AuthoredCost> areaCosts;

    static void Describe(Fields<NavigationConfig>& fields)
    {
        fields.Optional("areaCosts", &NavigationConfig::areaCosts);
    }
};

} // namespace

/// What a scene's coming or going changes in the mesh.
struct Navigation::Plan {
    Ref<const Scene> scene;
    bool arriving = true;
    std::vector<NavSource> added;
    std::vector<TiledMesh::SourceId> leaving;
    std::vector<NavTile> tiles;
    std::size_t tilesDone = 0;
    /// The frame in which it was last asked for.
    int asked = 0;
};

Navigation::Navigation() : mesh(std::make_unique<TiledMesh>()), crowd(std::make_unique<Crowd>())
{
    areaCosts.fill(1);
    for (const AuthoredCost& authored : Use<Config>().Section<NavigationConfig>("navigation").areaCosts)
        areaCosts[static_cast<std::size_t>(authored.area)] = authored.cost;
    Use<Scenes>().AddPreparer(*this);
}

Navigation::~Navigation()
{
    if (Scenes* scenes = FindService<Scenes>())
        scenes->RemovePreparer(*this);
}

bool Navigation::Prepare(const Scene& scene, bool arriving, Pace pace)
{
    auto plan = std::ranges::find_if(plans, [&](const Plan& p) { return p.scene == &scene && p.arriving == arriving; });
    // One that was left off, as when the walker turned back, may have seen a different mesh: it begins anew.
    if (plan != plans.end() && plan->asked < frames - 1)
        *plan = makePlan(scene, arriving);
    else if (plan == plans.end())
        plan = plans.insert(plans.end(), makePlan(scene, arriving));
    plan->asked = frames;
    // The same count of tiles in each frame as the mesh builds by itself.
    for (int budget = pace == Pace::Gentle ? TilesPerFrame : std::numeric_limits<int>::max();
         budget > 0 && plan->tilesDone < plan->tiles.size(); --budget)
        mesh->Foresee(plan->tiles[plan->tilesDone++], plan->added, plan->leaving);
    return plan->tilesDone == plan->tiles.size();
}

Navigation::Plan Navigation::makePlan(const Scene& scene, bool arriving) const
{
    Plan plan{scene, arriving};
    std::set<NavTile> tiles;
    // In the order in which the scene's components are enabled as it wakes: down each tree, an object before its
    // children.
    std::function<void(const Transform&, bool)> visit = [&](const Transform& node, bool parentActive) {
        const Object& object = node.GetObject();
        const bool active = arriving ? parentActive && object.IsActiveSelf() : object.IsActive();
        for (const std::unique_ptr<Component>& component : object.Components()) {
            if (const auto* surface = dynamic_cast<const NavSurface*>(component.get())) {
                if (arriving && active && surface->IsEnabled()) {
                    if (std::optional<NavSource> source = surface->placed())
                        plan.added.push_back(std::move(*source));
                } else if (!arriving && surface->source) {
                    plan.leaving.push_back(*surface->source);
                }
            } else if (const auto* obstacle = dynamic_cast<const NavObstacle*>(component.get())) {
                if (!arriving && obstacle->source)
                    plan.leaving.push_back(*obstacle->source);
            }
        }
        for (const Transform* child : node.Children())
            visit(*child, active);
    };
    for (const Transform* root : scene.Roots())
        visit(*root, true);
    for (const NavSource& source : plan.added)
        for (const NavTile tile : TiledMesh::TilesUnder(source))
            tiles.insert(tile);
    for (const TiledMesh::SourceId id : plan.leaving)
        if (const NavSource* source = mesh->Find(id))
            for (const NavTile tile : TiledMesh::TilesUnder(*source))
                tiles.insert(tile);
    plan.tiles.assign(tiles.begin(), tiles.end());
    return plan;
}

void Navigation::Moved(const Scene& scene, bool arrived)
{
    for (const Plan& plan : plans)
        if (plan.scene == &scene && plan.arriving == arrived)
            mesh->TakeForeseen(plan.tiles);
    std::erase_if(plans, [&](const Plan& plan) { return plan.scene == &scene || !plan.scene; });
}

std::optional<Vector3> Navigation::Sample(Vector3 point, float maxDistance, NavAreaMask areas)
{
    const std::optional<MeshPoint> found = mesh->Nearest(point, maxDistance, MakeNavFilter(areas, areaCosts));
    return found ? std::optional(found->position) : std::nullopt;
}

NavRay Navigation::Raycast(Vector3 from, Vector3 to, NavAreaMask areas)
{
    if (to.IsFinite())
        mesh->BuildAround((from + to) / 2, Distance(from, to) / 2);
    const dtQueryFilter filter = MakeNavFilter(areas, areaCosts);
    const std::optional<MeshPoint> start = mesh->Underfoot(from, filter);
    return start ? mesh->Cast(*start, to, filter) : NavRay{true, from, 0};
}

NavPath Navigation::FindPath(Vector3 from, Vector3 to, NavAreaMask areas)
{
    mesh->Build(std::numeric_limits<int>::max());
    const dtQueryFilter filter = MakeNavFilter(areas, areaCosts);
    const std::optional<MeshPoint> start = mesh->Underfoot(from, filter);
    if (!start)
        return {};
    const Route& route = mesh->FindRoute(*start, to, filter);
    if (route.status == PathStatus::Invalid)
        return {};
    const std::span<const Vector3> corners = mesh->Straighten(start->position, route.end, route.polygons);
    return {route.status, {corners.begin(), corners.end()}};
}

float Navigation::AreaCost(int area) const
{
    return IsIndex(areaCosts, area) ? areaCosts[static_cast<std::size_t>(area)] : 1;
}

bool Navigation::IsBuilding() const
{
    return mesh->IsGroundStale();
}

void Navigation::OnNavigation()
{
    ++frames;
    posts.clear();
    ForEachLoaded<NavObstacle>([this](NavObstacle& obstacle) {
        if (obstacle.IsActiveAndEnabled())
            posts.push_back(obstacle.follow(*mesh));
    });
    const bool isNewScene = mesh->StaleGroundCount() > MostTilesOfAChange;
    // The frame in which surfaces come or go has a scene to wake or to unload, and enough to do.
    if (mesh->StaleGroundCount() <= tilesLeftStale)
        mesh->Build(isNewScene ? 2 * TilesPerFrame : TilesPerFrame);
    tilesLeftStale = mesh->StaleGroundCount();

    // Between them, the agents would have all the tiles of a change built in this frame. So for the few frames that it
    // takes, they walk on the old ones, and those who came with it wait.
    const bool isChanging = !isNewScene && mesh->IsGroundStale();
    mesh->SetRebuildsOnDemand(!isChanging);
    walking.clear();
    members.clear();
    ForEachLoaded<NavAgent>([&](NavAgent& agent) {
        if (isChanging && !(agent.member && agent.member->walker.IsOnMesh()))
            return;
        if (CrowdMember* member = agent.footed()) {
            walking.push_back(&agent);
            members.push_back(member);
        }
    });
    crowd->Search(members, searchStepsPerFrame);
    mesh->SetRebuildsOnDemand(true);
    if (Time::Delta() <= 0)
        return;
    crowd->Move(members, posts, avoidancePredictionTime, Time::Delta());
    for (NavAgent* agent : walking)
        agent->moveBody();
}

} // namespace engine
