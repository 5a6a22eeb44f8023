/*
 * Times the world steps of one ride in a showroom scene once its automatic program has brought it
 * into full swing, either alone or with the show effects on. A pair of benchmarks is registered
 * for each ride script before main runs. Each run builds its own world, starts the program and the
 * effects, steps through the start-up and only then measures.
 */
#include "Measure.h"
#include "app/Register.h"
#include "effects/flames/Flamethrower.h"
#include "effects/fog/FogMachine.h"
#include "effects/lasers/LaserPresetController.h"
#include "effects/lights/ISpotlightsController.h"
#include "effects/movingheads/AutomatorMasterController.h"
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

void SwitchShow(bool on)
{
    ForEachLoaded<FogMachine>([&](FogMachine& machine) { machine.SetFogDensity(on ? 1 : 0); });
    ForEachLoaded<Flamethrower>([&](Flamethrower& flame) { flame.SetHeightPercentage(on ? 1 : 0); });
    ForEachLoaded<LaserPresetController>([&](LaserPresetController& laser) { laser.SetIsOn(on); });
    ForEachLoaded<AutomatorMasterController>([&](auto& head) { on ? head.TurnOn() : head.TurnOff(); });
    // Switching off reaches only the four kinds above. What follows is only ever started here.
    if (!on)
        return;
    // Comes before the strobes start, so that the running lights keep working beside them and both
    // are measured.
    ForEachLoaded<AbstractRunningLight>([](AbstractRunningLight& light) { light.SetDeactivateOnStrobe(false); });
    ForEachLoaded<ISpotlightsLightChange>([](ISpotlightsLightChange& colors) { colors.StartLightChange(); });
    ForEachLoaded<ISpotlightsStrobo>([](ISpotlightsStrobo& strobe) { strobe.StartStrobo(); });
}

void RideAtFullSpeed(benchmark::State& state, const std::string& ride, bool withShow)
{
    World world;
    RegisterAllClasses(Use<ClassRegistry>());
    // Provided before the scene loads, so that whatever asks for the file system during loading
    // gets the one in memory.
    world.Provide<FileSystem>(std::make_shared<MemoryFileSystem>());
    Use<ContentFiles>().Define("scenes/Showroom.lua", fmt::format("return (require 'kit.showroom' '{}')", ride));
    Status loaded;
    state.counters["ms to load"] = 1000 * SecondsOf([&] { loaded = Use<Scenes>().LoadNow("Showroom"); });
    if (!loaded)
        return state.SkipWithError(loaded.Message().c_str());

    world.Step(FrameTime);
    auto& program = *FindLoaded<AbstractRideAutomatic>();
    program.StartAutomatic();
    SwitchShow(withShow);
    // About 3720 steps, run as fast as the machine allows and outside the timed loop.
    for (float time = 0; time < SecondsToFullSwing; time += FrameTime)
        world.Step(FrameTime);
    program.LeaveAutomaticProgram();

    double seconds = 0;
    const double before = Allocations();
    for (auto _ : state)
        seconds += SecondsOf([&] { world.Step(FrameTime); });
    const double allocations = Allocations() - before;
    Report(state, {{"ms a frame", 1000 * seconds / state.iterations(), withShow ? 0.5 : 0.3},
                   {"allocations", allocations, 0}});
}

const bool Registered = [] {
    for (const std::filesystem::path file : ContentFiles().List("rides", ".lua")) {
        const std::string ride = file.stem();
        // With a fixed count the library calls the function once. Left to find a count itself, it
        // would call again with larger ones, and each call would repeat the loading and the
        // warm-up.
        benchmark::RegisterBenchmark(("RideAtFullSpeed/" + ride).c_str(), RideAtFullSpeed, ride, false)
            ->Iterations(2000);
        benchmark::RegisterBenchmark(("RideWithEverythingOn/" + ride).c_str(), RideAtFullSpeed, ride, true)
            ->Iterations(2000);
    }
    return true;
}();

} // namespace
