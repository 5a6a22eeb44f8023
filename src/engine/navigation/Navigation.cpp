#include "engine/navigation/Navigation.h"

#include "engine/content/Config.h"
#include "engine/core/Lists.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Search.h"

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

Navigation::Navigation() : mesh(std::make_unique<TiledMesh>()), crowd(std::make_unique<Crowd>())
{
    areaCosts.fill(1);
    for (const AuthoredCost& authored : Use<Config>().Section<NavigationConfig>("navigation").areaCosts)
        areaCosts[static_cast<std::size_t>(authored.area)] = authored.cost;
}

Navigation::~Navigation() = default;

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
