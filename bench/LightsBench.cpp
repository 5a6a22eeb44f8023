/*
 * Checks that a step of a running light costs nearly the same however many bulbs hang on it. A
 * scene script builds two strings that differ only in name and bulb count, and the benchmark times
 * the same calls on both and reports the ratio of the sums.
 */
#include "Measure.h"
#include "app/Register.h"
#include "effects/runninglights/AbstractRunningLight.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Two strings of four channels, each bulb with a renderer of its own. Every frame is a new slot.
void RunningLightStep(benchmark::State& state)
{
    World world;
    RegisterAllClasses(Use<ClassRegistry>());
    // Bulb i takes the material of channel i % 4 + 1, so bulb 1 is on channel 2 and bulb 4 on
    // channel 1. In the long string 1000 bulbs share each material.
    Use<ContentFiles>().Define("scenes/Strings.lua", R"(
        local function row(name, count)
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
        return { row("Few", 4), row("Many", 4000) })");
    if (const Status loaded = Use<Scenes>().LoadNow("Strings"); !loaded)
        return state.SkipWithError(loaded.Message().c_str());
    world.Step(1.0f / 60);

    // Calls OnFrame directly, so the rest of the world stays out of the figure. A hundred calls
    // between two clock readings make the clock's own cost count for little.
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

} // namespace
