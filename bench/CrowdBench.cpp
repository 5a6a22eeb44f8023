/*
 * Measures the cost of navigation against a bare Detour crowd that walks the same mesh. Plain
 * agents share their destinations with the bare crowd, the game's visitors run beside a bare crowd
 * of equal size, and a third benchmark times the building of the mesh's tiles. Both comparisons
 * step the two sides in one loop, hand out errands in turn and discard a full round of them before
 * they count.
 */
#include "Measure.h"
#include "app/Register.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/TiledMesh.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"
#include "visitors/spawning/HumansSpawnRateController.h"
#include "world/daytime/ITimeOfDayController.h"

#include <DetourCrowd.h>

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60;
// Ten seconds at 60 frames a second. At most one agent is sent per frame, so a crowd may have no
// more than 600 members if each is to get a turn.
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

/// What brings the square to life, under a camera that sees all of it.
constexpr const char* Fair = R"(
    local crowd = require "kit.people.crowd"
    local scene = { crowd.controller(), require "scenes.Globals",
        Object "Eye" { position = {0, 35, -55}, rotation = {35, 0, 0}, Camera {}, MainCameraReference {} } }
    for i = 0, 15 do
        local x, z = i % 4 * 14 - 21, i // 4 * 14 - 21
        local point = ({ crowd.stall, crowd.rest, crowd.bin, crowd.spawn })[(i + i // 4) % 4 + 1]
        table.insert(scene, { point { at = {x, 0, z - 1.7}, sells = { "IceCream", "Cola" } },
            crowd.wander { at = {x + 7, 0, z + 5}, radius = 3 } })
    end
    return scene)";

void loadSquare()
{
    RegisterAllClasses(Use<ClassRegistry>());
    Use<ContentFiles>().Define("scenes/Square.lua", Square);
    Assert(static_cast<bool>(Use<Scenes>().LoadNow("Square")), "the square does not load");
}

// The random point takes no notice of the stalls, so it goes through Sample first. value() needs a
// result, so the mesh must have its tiles by the first call.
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
        // Detour takes the first free slot and no agent is ever removed, so the index for Send is
        // the order of the Add calls.
        crowd.addAgent(&position.x, &params);
    }

    // Finds the route through TiledMesh and writes it straight into the agent's corridor, which
    // spares Detour its own search. The route must hold at least one polygon, as its last one
    // becomes the target.
    void Send(int index, Vector3 destination)
    {
        dtCrowdAgent& agent = *crowd.getEditableAgent(index);
        const MeshPoint start{agent.corridor.getFirstPoly(), {agent.npos[0], agent.npos[1], agent.npos[2]}};
        const Route& route = mesh.FindRoute(start, destination, *crowd.getFilter(0));
        crowd.requestMoveTarget(index, route.polygons.back(), &route.end.x);
        agent.corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
        // Has to follow requestMoveTarget, which marks the target as requested; left so, the next
        // update would start a search of its own.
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
        // Read back from the body, so that both crowds start from the same points.
        bareCrowd.Add(body.GetTransform().Position());
    }

    int frame = 0;
    double ours = 0;
    double bare = 0;
    const auto step = [&] {
        double seconds = 0;
        // With 88 agents, frames 0 to 87 send one each, frames 88 to 599 send none, and frame 600
        // begins again with agent 0. The destination is drawn outside both clocks, so sampling it
        // is charged to neither side.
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
    // By now every agent has had an errand. Only the costs are dropped; frame runs on from 600 and
    // so starts a new round.
    ours = bare = 0;
    const double allocationsBefore = Allocations();
    for (auto _ : state)
        state.SetIterationTime(step());
    Report(state, {{"times the bare crowd", ours / bare, 1.5}, {"allocations", Allocations() - allocationsBefore, 0}});
}

struct FrameCosts {
    double ours = 0;
    double bare = 0;
};

/// Seconds for a frame of the game's own visitors, all in view, and for a bare crowd of as many on errands.
FrameCosts costsOfVisitors(int count)
{
    constexpr int Frames = 3000;
    World world;
    world.Provide<FileSystem>(std::make_shared<MemoryFileSystem>());
    loadSquare();
    Use<ContentFiles>().Define("scenes/Fair.lua", Fair);
    Assert(static_cast<bool>(Use<Scenes>().LoadNow("Fair", LoadMode::Add)), "the fair does not load");
    FindLoaded<ITimeOfDayController>()->ChangeTime(18);
    FindLoaded<IVisitorCap>()->SetMaxAvailableHumans(count);
    while (FindLoaded<visitors::HumanSpawningSystem>()->SpawnedHumansCount() < count)
        world.Step(0.1f);

    BareCrowd bareCrowd(count, Use<Navigation>().GetMesh());
    for (int i = 0; i < count; ++i)
        bareCrowd.Add(somewhere());
    FrameCosts costs;
    // Frames -600 to -1 warm up and are wiped at 0; the 3000 that count are five whole rounds of
    // errands.
    for (int frame = -FramesPerErrand; frame < Frames; ++frame) {
        if (frame == 0)
            costs = {};
        // Adding 600 keeps the turn from going negative, as -599 % 600 is -599 in C++. The
        // destination is drawn while the lambda is built, before SecondsOf can start its clock.
        if (const int turn = (frame + FramesPerErrand) % FramesPerErrand; turn < count)
            costs.bare += SecondsOf([&, destination = somewhere()] { bareCrowd.Send(turn, destination); }) / Frames;
        costs.bare += SecondsOf([&] { bareCrowd.Step(); }) / Frames;
        costs.ours += SecondsOf([&] { world.Step(FrameTime); }) / Frames;
    }
    return costs;
}

void VisitorsAtTheFair(benchmark::State& state)
{
    FrameCosts usual;
    FrameCosts large;
    for (auto _ : state) {
        usual = costsOfVisitors(88);
        large = costsOfVisitors(300);
        state.SetIterationTime(usual.ours);
    }
    // A cost that grew in step with the head count would give 300 / 88, about 3.4, as the second
    // ratio.
    Report(state, {{"times the bare crowd", usual.ours / usual.bare, 4},
                   {"times as much for 300", large.ours / usual.ours, 5}});
}

void BuildingNavigationTiles(benchmark::State& state)
{
    double seconds = 0;
    int tiles = 0;
    for (auto _ : state) {
        // A new world each time gives the build a mesh of its own, whose Version() is then taken
        // as the number of tiles.
        World world;
        loadSquare();
        TiledMesh& mesh = Use<Navigation>().GetMesh();
        seconds += SecondsOf([&] { mesh.Build(std::numeric_limits<int>::max()); });
        tiles += mesh.Version();
    }
    Report(state, {{"ms a tile", 1000 * seconds / tiles, 4}});
}

BENCHMARK(AgentsOnErrands)->Arg(88)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);
// One iteration already averages 3000 frames for each crowd size, but reports the time of a single
// frame; left to itself, the library would repeat it many times to fill its minimum time.
BENCHMARK(VisitorsAtTheFair)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildingNavigationTiles)->Unit(benchmark::kMillisecond);

} // namespace
