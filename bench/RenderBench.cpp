/*
 * Draws a made-up busy fair off screen and reports the wall time of a frame and the allocations of
 * all measured frames. addObjects and addLights fill the world, a camera with post-processing
 * looks at it, and each frame steps the world, draws it and waits for the driver to finish. A few
 * frames run before anything is counted.
 */
#include "Measure.h"

#include "engine/animation/Spinner.h"
#include "engine/geometry/Generators.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Bulbs.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <epoxy/gl.h>

#include <cstdlib>

using namespace engine;

namespace {

Object& place(std::string name, Vector3 position, Vector3 angles = {})
{
    Object& object = CreateObject(std::move(name));
    object.GetTransform().SetPose(position, Quaternion::Euler(angles));
    return object;
}

/// Spreads `count` things evenly over a disc that fills the view.
Vector3 onDisc(int index, int count, float height)
{
    // The area of a disc grows with the square of its radius, so the root keeps the density even:
    // index 750 of 3000 lies at radius 15, and a quarter of the things fill a quarter of the disc.
    const float radius = 30 * std::sqrt(static_cast<float>(index) / static_cast<float>(count));
    return Quaternion::Euler(0, 137.5f * static_cast<float>(index), 0) * Vector3{0, height, radius};
}

// Hues repeat after twelve, but each call makes a material of its own, so rows 0 and 12 of the
// bulbs look alike without sharing one.
std::shared_ptr<Material> paint(int index, Shader shader)
{
    auto material = std::make_shared<Material>();
    material->SetShader(shader);
    material->SetColor("_Color", Color::FromHsv(static_cast<float>(index % 12) / 12, 0.7f, 0.9f));
    return material;
}

void addObjects()
{
    std::vector<std::shared_ptr<Mesh>> meshes;
    MaterialList paints;
    // 36 to 64 triangles, 50 on average.
    for (int sides = 10; sides <= 17; ++sides)
        meshes.push_back(std::make_shared<Mesh>(shapes::Cylinder(0.3f, 0.2f, 0.7f, sides)));
    for (int i = 0; i < 12; ++i)
        paints.push_back(paint(i, Shader::Lit));

    for (int i = 0; i < 3000; ++i) {
        Object& object = place("Object", onDisc(i, 3000, 0.5f + static_cast<float>(i % 7)));
        object.Add<Spinner>().degreesPerSecond = {20, 50, 0};
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.mesh = meshes[i % 8];
        // The paint moves on only when the meshes have gone round once: objects 0 to 7 take paint
        // 0, and 8 to 15 paint 1. That gives all 96 pairs of mesh and paint, where i % 12 would
        // give only 24.
        renderer.SetMaterial(paints[i / 8 % 12]);
        renderer.castShadows = i % 3 == 0;
    }

    MeshRenderer& ground = CreateObject("Ground").Add<MeshRenderer>();
    ground.mesh = std::make_shared<Mesh>(shapes::Plane({400, 400}));
    ground.SetMaterial(paints[3]);
    ground.castShadows = false;
}

void addLights()
{
    for (int row = 0; row < 40; ++row) {
        Object& object = CreateObject("Bulbs");
        object.Add<Spinner>().degreesPerSecond = {0, 10, 0};
        // Numbers run on from row to row, so row 0 holds the innermost hundred of the 4000 points
        // and row 39 the outermost.
        std::vector<Vector3> points;
        for (int i = 0; i < 100; ++i)
            points.push_back(onDisc(row * 100 + i, 4000, 8));
        Bulbs& bulbs = object.Add<Bulbs>();
        bulbs.SetPoints(std::move(points));
        bulbs.SetMaterial(paint(row, Shader::EmissiveColor));
    }
    for (int i = 0; i < 32; ++i) {
        Light& spot = place("Spot", onDisc(i, 32, 9), {75, 40.0f * static_cast<float>(i), 0}).Add<Light>();
        spot.type = LightType::Spot;
        spot.range = 14;
    }
    Light& sun = place("Sun", {}, {45, -30, 0}).Add<Light>();
    sun.type = LightType::Sun;
    sun.shadows = LightShadows::Hard;
}

/// With GALLIUM_NOOP=1 the driver does nothing, which leaves our own cost.
void DrawBusyFair(benchmark::State& state)
{
    // Locals are destroyed in reverse order, so the graphics and the world go while the window
    // still exists.
    const auto window = Window::Open({.offscreen = true});
    if (!window)
        return state.SkipWithError(window.Message().c_str());
    World world;
    const auto graphics = Graphics::Create();
    if (!graphics)
        return state.SkipWithError(graphics.Message().c_str());

    addObjects();
    addLights();
    Object& camera = place("Camera", {0, 20, -46}, {22, 0, 0});
    camera.Add<Camera>();
    camera.Add<PostProcessing>();

    const auto frame = [&] {
        world.Step(1.0f / 60);
        (*graphics)->Draw();
        // Without this the time could end when the commands are handed over, before they are
        // carried out.
        glFinish();
    };
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        frame();

    const double allocationsBefore = Allocations();
    double seconds = 0;
    for (auto _ : state)
        seconds += SecondsOf(frame);
    const double allocations = Allocations() - allocationsBefore;

    const double milliseconds = 1000 * seconds / static_cast<double>(state.iterations());
    const bool idleDriver = std::getenv("GALLIUM_NOOP") != nullptr;
    Report(state, {{idleDriver ? "ms of our own" : "ms a frame", milliseconds, idleDriver ? 2.0 : 35.0},
                   {"allocations", allocations, 0}});
    state.counters["triangles"] = Use<DrawStatistics>().triangles;
    state.counters["draws"] = Use<DrawStatistics>().drawCalls;
}

} // namespace

// Real time, because the wait in glFinish need not use any processor time of this thread.
BENCHMARK(DrawBusyFair)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
