#include "Measure.h"
#include "app/Register.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60;
/// The middle of the fairground's ring road.
constexpr float RoadRadius = 62;
constexpr float MetresPerSecond = 5;
constexpr float SecondsToSettle = 10;

/// Once round the fairground, so that every ride comes and goes: the milliseconds of each frame.
Result<std::vector<double>> Walk()
{
    World world;
    RegisterAllClasses(Use<ClassRegistry>());
    world.Provide<FileSystem>(std::make_shared<MemoryFileSystem>());
    if (const Status loaded = Use<Scenes>().LoadNow("Master"); !loaded)
        return loaded.GetError();

    Transform& walker = FindObject("Walker")->GetTransform();
    const auto standAt = [&](float metres) {
        walker.SetPosition(Vector3(std::sin(metres / RoadRadius), 0, -std::cos(metres / RoadRadius)) * RoadRadius);
    };
    standAt(0);
    for (float time = 0; time < SecondsToSettle; time += FrameTime)
        world.Step(FrameTime);

    std::vector<double> frames;
    for (float metres = 0; metres < 2 * Pi * RoadRadius; metres += MetresPerSecond * FrameTime) {
        standAt(metres);
        frames.push_back(1000 * SecondsOf([&] { world.Step(FrameTime); }));
    }
    return frames;
}

/// Every walk does the same work in the same frame. So each frame counts with its best time, or the worst of thousands
/// would only show what else the machine did. It is held against the quickest frame of the second before it.
void WalkRoundTheFairground(benchmark::State& state)
{
    std::vector<double> best;
    for (auto _ : state) {
        const Result<std::vector<double>> frames = Walk();
        if (!frames)
            return state.SkipWithError(frames.Message().c_str());
        best.resize(frames->size(), Infinity);
        std::ranges::transform(best, *frames, best.begin(), std::ranges::min);
    }

    constexpr int Second = 60;
    double mostAdded = 0;
    for (auto frame = best.begin() + Second; frame != best.end(); ++frame)
        mostAdded = std::max(mostAdded, *frame - *std::min_element(frame - Second, frame));
    std::ranges::sort(best);
    Report(state, {{"ms added to a frame", mostAdded, 8}, {"ms a frame", best[best.size() / 2], 4}});
}
BENCHMARK(WalkRoundTheFairground)->Iterations(3);

} // namespace
