#include "Measure.h"
#include "app/Register.h"
#include "effects/lights/RideSpotlightsStrobo.h"
#include "effects/runninglights/AbstractRunningLight.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"
#include "ride/automatics/AbstractRideAutomatic.h"

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60;

Status load(World& world, std::string scene)
{
    RegisterAllClasses(Use<ClassRegistry>());
    world.Provide<FileSystem>(std::make_shared<MemoryFileSystem>());
    Use<ContentFiles>().Define("scenes/Bench.lua", std::move(scene));
    const Status loaded = Use<Scenes>().LoadNow("Bench");
    world.Step(FrameTime);
    return loaded;
}

/// The dearest that the lights get: the strobe at its fastest, and all bulbs chasing through it.
void RideWithAllLightsOn(benchmark::State& state, const std::string& ride)
{
    constexpr int FramesToFullSwing = 62 * 60;
    World world;
    if (const Status loaded = load(world, fmt::format("return (require 'kit.showroom' '{}')", ride)); !loaded)
        return state.SkipWithError(loaded.Message().c_str());

    ForEachLoaded<AbstractRunningLight>([](AbstractRunningLight& light) {
        light.SetDeactivateOnStrobe(false);
        light.Speed = 5;
    });
    auto& strobe = *FindLoaded<RideSpotlightsStrobo>();
    strobe.SetWaitInterval(0.0001f);
    strobe.StartStrobo();
    auto& program = *FindLoaded<AbstractRideAutomatic>();
    program.StartAutomatic();
    for (int frame = 0; frame < FramesToFullSwing; ++frame)
        world.Step(FrameTime);
    program.LeaveAutomaticProgram();

    double seconds = 0;
    const double before = Allocations();
    for (auto _ : state)
        seconds += SecondsOf([&] { world.Step(FrameTime); });
    const double allocations = Allocations() - before;
    Report(state, {{"ms a frame", 1000 * seconds / state.iterations(), 0.5}, {"allocations", allocations, 0}});
}

/// Two strings of four channels, each bulb with a renderer of its own. Every frame is a new slot.
void RunningLightStep(benchmark::State& state)
{
    World world;
    const Status loaded = load(world, R"(
        local function string(name, count)
            local infos, object = {}, Object(name) {}
            for channel = 1, 4 do infos[channel] = { channel = channel, color = 0, material = Material {} } end
            for i = 1, count do
                object:add(Object "Bulb" { Bulbs { points = { { i, 0, 0 } }, material = infos[i % 4 + 1].material } })
            end
            object:add(MaterialBasedRunningLightGroup { serializationInfos = infos }, RunningLightForGroup {},
                DefaultRunningLightProgram {}, RunningLightProgramComponent { programDefinition = {
                    { slotDescription = "1010", waitTime = 1 / 60 }, { slotDescription = "0101", waitTime = 1 / 60 } } })
            return object
        end
        return { string("Few", 4), string("Many", 4000) })");
    if (!loaded)
        return state.SkipWithError(loaded.Message().c_str());

    const auto secondsOfSteps = [](Component& light) {
        return SecondsOf([&] {
            for (int step = 0; step < 100; ++step)
                light.OnFrame();
        });
    };
    auto& few = *FindObject("Few")->FindComponent<AbstractRunningLight>();
    auto& many = *FindObject("Many")->FindComponent<AbstractRunningLight>();
    double withFew = 0, withMany = 0;
    for (auto _ : state) {
        withFew += secondsOfSteps(few);
        withMany += secondsOfSteps(many);
    }
    Report(state, {{"times as long for 4000 bulbs as for 4", withMany / withFew, 1.5}});
}
BENCHMARK(RunningLightStep);

const bool Registered = [] {
    for (const std::filesystem::path file : ContentFiles().List("rides", ".lua")) {
        const std::string ride = file.stem();
        benchmark::RegisterBenchmark(("RideWithAllLightsOn/" + ride).c_str(), RideWithAllLightsOn, ride)
            ->Iterations(2000);
    }
    return true;
}();

} // namespace
