#include "Measure.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/TiledMesh.h"
#include "engine/runtime/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <DetourCrowd.h>

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60;
constexpr int FramesPerErrand = 600;

/// 60 m square, with paths across the grass and sixteen stalls.
constexpr const char* Square = R"(
    local square = Object "Square" {
        NavSurface { size = {60, 1, 60}, center = {0, -0.5, 0}, area = 3 },
        NavSurface { size = {6, 1, 60}, center = {0, -0.5, 0} },
        NavSurface { size = {60, 1, 6}, center = {0, -0.5, 0} },
    }
    for i = 0, 15 do
        square:add(NavSurface { size = {5, 3, 3}, center = {i % 4 * 14 - 21, 1.5, i // 4 * 14 - 21}, walkable = false })
    end
    return { square })";

void loadSquare()
{
    RegisterEngineClasses(Use<ClassRegistry>());
    Use<ContentFiles>().Define("scenes/Square.lua", Square);
    Assert(static_cast<bool>(Use<Scenes>().LoadNow("Square")), "the square does not load");
}

Vector3 somewhere()
{
    return Use<Navigation>().Sample({Random::Range(-29.0f, 29.0f), 0, Random::Range(-29.0f, 29.0f)}, 5).value();
}

/// Detour's own crowd on the same mesh, with the same sampling, and handed its paths as our agents are.
class BareCrowd {
public:
    BareCrowd(int count, TiledMesh& mesh) : mesh(mesh)
    {
        crowd.init(count, Settings.radius, &mesh.Polygons());
        const dtObstacleAvoidanceParams good{0.5f, 2, 0.75f, 0.75f, 2.5f, 2, 0, 7, 2, 3};
        crowd.setObstacleAvoidanceParams(0, &good);
    }

    void Add(Vector3 position)
    {
        dtCrowdAgentParams params{};
        params.radius = Settings.radius;
        params.height = Settings.height;
        params.maxAcceleration = Settings.acceleration;
        params.maxSpeed = Settings.speed;
        params.collisionQueryRange = Settings.radius * 10;
        params.pathOptimizationRange = Settings.radius * 30;
        params.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS;
        crowd.addAgent(&position.x, &params);
    }

    void Send(int index, Vector3 destination)
    {
        dtCrowdAgent& agent = *crowd.getEditableAgent(index);
        const MeshPoint start{agent.corridor.getFirstPoly(), {agent.npos[0], agent.npos[1], agent.npos[2]}};
        const Route& route = mesh.FindRoute(start, destination, *crowd.getFilter(0));
        crowd.requestMoveTarget(index, route.polygons.back(), &route.end.x);
        agent.corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
        agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    }

    void Step() { crowd.update(FrameTime, nullptr); }

private:
    static constexpr NavAgentSettings Settings{};

    TiledMesh& mesh;
    dtCrowd crowd;
};

void AgentsOnErrands(benchmark::State& state)
{
    World world;
    loadSquare();
    while (Use<Navigation>().IsBuilding())
        world.Step(FrameTime);

    const auto count = static_cast<int>(state.range(0));
    BareCrowd bareCrowd(count, Use<Navigation>().GetMesh());
    std::vector<NavAgent*> agents;
    for (int i = 0; i < count; ++i) {
        Object& body = CreateObject("Agent");
        body.GetTransform().SetPosition(somewhere());
        agents.push_back(&body.Add<NavAgent>());
        bareCrowd.Add(body.GetTransform().Position());
    }

    int frame = 0;
    double ours = 0;
    double bare = 0;
    const auto step = [&] {
        double seconds = 0;
        if (const int turn = frame++ % FramesPerErrand; turn < count) {
            const Vector3 destination = somewhere();
            seconds += SecondsOf([&] { agents[static_cast<std::size_t>(turn)]->SetDestination(destination); });
            bare += SecondsOf([&] { bareCrowd.Send(turn, destination); });
        }
        seconds += SecondsOf([&] { world.Step(FrameTime); });
        bare += SecondsOf([&] { bareCrowd.Step(); });
        ours += seconds;
        return seconds;
    };
    while (frame < FramesPerErrand)
        step();
    ours = bare = 0;
    const double allocationsBefore = Allocations();
    for (auto _ : state)
        state.SetIterationTime(step());
    Report(state, {{"times the bare crowd", ours / bare, 1.5}, {"allocations", Allocations() - allocationsBefore, 0}});
}

void BuildingNavigationTiles(benchmark::State& state)
{
    double seconds = 0;
    int tiles = 0;
    for (auto _ : state) {
        World world;
        loadSquare();
        TiledMesh& mesh = Use<Navigation>().GetMesh();
        seconds += SecondsOf([&] { mesh.Build(std::numeric_limits<int>::max()); });
        tiles += mesh.Version();
    }
    Report(state, {{"ms a tile", 1000 * seconds / tiles, 4}});
}

BENCHMARK(AgentsOnErrands)->Arg(88)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingNavigationTiles)->Unit(benchmark::kMillisecond);

} // namespace
