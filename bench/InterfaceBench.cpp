/*
 * Times one frame of a crowded interface, which is a world step followed by the overlay's draw
 * event raised into a draw list, and counts the allocations made on the way. The panel script is
 * defined as a scene, loaded once and then run frame after frame with the same list.
 */
#include "Measure.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// A crowded screen: 60 buttons with icon and label and 30 sliders, about 340 objects.
constexpr const char* Panel = R"(
    local ui = require "kit.ui"
    local panel = ui.panel { layout = "grid", columns = 9, cellSize = { 0, 60 } }
    for i = 1, 30 do
        panel:add(ui.button { icon = "play", text = "Start " .. i }, ui.toggle { icon = "fog", text = "Fog" })
        panel:add(ui.slider { value = i / 30 })
    end
    return { ui.canvas { panel } })";

void LayOutAndPaintAFullScreen(benchmark::State& state)
{
    World world;
    RegisterEngineClasses(Use<ClassRegistry>());
    Use<ContentFiles>().Define("scenes/Panel.lua", Panel);
    Assert(static_cast<bool>(Use<Scenes>().LoadNow("Panel")), "the panel does not load");
    DrawList list;
    const auto frame = [&] {
        world.Step(1.0f / 60);
        list.Clear();
        Use<Overlay>().OnDraw.Raise(list);
    };
    // What these two frames allocate comes before the counter is read and so stays out of a target
    // of zero.
    frame();
    frame();

    const double allocationsBefore = Allocations();
    for (auto _ : state)
        frame();
    Report(state, {{"allocations", Allocations() - allocationsBefore, 0}});
}

BENCHMARK(LayOutAndPaintAFullScreen)->Unit(benchmark::kMillisecond);

} // namespace
