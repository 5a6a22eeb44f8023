#include "Measure.h"
#include "app/Register.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"

#include <algorithm>
#include <ctime>

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60;
/// The middle of the fairground's ring road.
constexpr float RoadRadius = 62;
constexpr float MetresPerSecond = 5;

/// On the processor, since the worst of thousands of frames by the wall clock only shows what else the machine did.
double MillisecondsOfFrame(World& world)
{
    const std::clock_t start = std::clock();
    world.Step(FrameTime);
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Once round the fairground, so that every ride comes and goes. A frame is held against the second before it.
void WalkRoundTheFairground(benchmark::State& state)
{
    World world;
    RegisterAllClasses(Use<ClassRegistry>());
    world.Provide<FileSystem>(std::make_shared<MemoryFileSystem>());
    Status loaded;
    state.counters["ms to load"] = 1000 * SecondsOf([&] { loaded = Use<Scenes>().LoadNow("Master"); });
    if (!loaded)
        return state.SkipWithError(loaded.Message().c_str());

    Transform& walker = FindObject("Walker")->GetTransform();
    const auto standAt = [&](float metres) {
        walker.SetPosition(Vector3(std::sin(metres / RoadRadius), 0, -std::cos(metres / RoadRadius)) * RoadRadius);
    };
    standAt(0);
    for (float time = 0; time < 10; time += FrameTime)
        world.Step(FrameTime);

    std::vector<double> frames;
    for (auto _ : state) {
        for (float metres = 0; metres < 2 * Pi * RoadRadius; metres += MetresPerSecond * FrameTime) {
            standAt(metres);
            frames.push_back(MillisecondsOfFrame(world));
        }
    }

    constexpr int Window = 60;
    double mostAdded = 0;
    for (auto frame = frames.begin() + Window; frame != frames.end(); ++frame)
        mostAdded = std::max(mostAdded, *frame - *std::min_element(frame - Window, frame));
    std::ranges::sort(frames);
    Report(state, {{"ms added to a frame", mostAdded, 8}, {"ms a frame", frames[frames.size() / 2], 4}});
}
BENCHMARK(WalkRoundTheFairground)->Iterations(1);

} // namespace
