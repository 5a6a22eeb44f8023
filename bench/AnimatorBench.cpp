/*
 * Times one world step for 300 animated figures, once with the camera facing them and once with it
 * turned away. A Lua scene is registered as content, loaded by name into a fresh world and stepped
 * once before anything is counted. The allocation counter is read on both sides of the timed loop,
 * so the report covers those steps alone.
 */
#include "Measure.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/runtime/Register.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60;

/// 300 figures of twelve drawn joints, each blending two walks and waving on a second layer.
constexpr const char* Figures = R"(
    local function swing(degrees, velocity)
        local tracks = {}
        for joint = 1, 12 do
            tracks["Joint" .. joint] = {
                rotation = { {0, {degrees, 0, 0}}, {0.5, {-degrees, 5, 0}}, {1, {degrees, 0, 0}} } }
        end
        return AnimationClip { loop = true, velocity = velocity, tracks = tracks }
    end
    local graph = AnimationGraph {
        parameters = { velx = 0.2, vely = 3 },
        start = "Walk",
        states = { Walk = { by = { "velx", "vely" }, blend = {
            { at = {0, 1}, clip = swing(30, {0, 0, 0.01}) }, { at = {1, 0}, clip = swing(10, {0.01, 0, 0}) } } } },
        layers = { { mask = "Joint4", start = "Wave", states = { Wave = swing(60) } } },
    }
    local limb, skin = Box { size = 0.2 }, Material {}
    local scene = { Object "Eye" { position = {0, 2, -60}, Camera {} } }
    for i = 0, 299 do
        local figure = Object "Figure" { position = {i % 20 - 10, 0, i // 20},
                                         Animator { graph = graph, culling = "OnlyWhenSeen" } }
        local parent
        for joint = 1, 12 do
            parent = (joint % 3 == 1 and figure or parent):add(Object("Joint" .. joint) {
                position = {0, 0.3, 0}, MeshRenderer { mesh = limb, material = skin } })
        end
        scene[#scene + 1] = figure
    end
    return scene)";

void ThreeHundredFigures(benchmark::State& state, float cameraYaw)
{
    World world;
    RegisterEngineClasses(Use<ClassRegistry>());
    Use<ContentFiles>().Define("scenes/Figures.lua", Figures);
    Assert(static_cast<bool>(Use<Scenes>().LoadNow("Figures")), "the figures do not load");
    // The eye stands at z = -60 and the figures at z from 0 to 14, so the yaw alone decides
    // whether their OnlyWhenSeen animators are in view. It has to be set before the first step.
    FindObject("Eye")->GetTransform().SetLocalEulerAngles({0, cameraYaw, 0});
    // What only the first frame has to do falls here, outside both the clock and the allocation
    // count.
    world.Step(FrameTime);

    const double allocationsBefore = Allocations();
    for (auto _ : state)
        world.Step(FrameTime);
    // The difference is a total over all timed steps, not a figure per frame.
    Report(state, {{"allocations", Allocations() - allocationsBefore, 0}});
}

BENCHMARK_CAPTURE(ThreeHundredFigures, InView, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ThreeHundredFigures, OutOfView, 180)->Unit(benchmark::kMillisecond);

} // namespace
