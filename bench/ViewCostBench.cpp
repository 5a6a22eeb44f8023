/*
 * Counts the triangles and draw calls of views of the game and holds the dearer of day and night
 * against fixed limits; the time taken is not judged. A headless application is started, run for
 * some seconds of game time and captured by day, then its clock is set to evening and it is
 * captured again. The views of single rides are kept for the whole process, so the benchmarks that
 * need them share the work, while the walk round the ring road starts an application of its own.
 */
#include "Measure.h"
#include "app/Register.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawStatistics.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"
#include "ride/automatics/AbstractRideAutomatic.h"
#include "world/daytime/ITimeOfDayController.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

using namespace engine;

namespace {

constexpr Resolution ViewSize{1280, 720};
constexpr double MostTriangles = 150'000;
constexpr double MostDrawCalls = 400;

/// Frames of a tenth of a second, the longest that a frame counts for, so that a minute of the game passes quickly.
constexpr float FrameTime = 0.1f;
constexpr float SecondsToSettle = 5;
/// The sky and the lamps glide to a newly set hour.
constexpr float SecondsToNightfall = 6;
constexpr float Evening = 22;

/// What a view cost to draw, by day and by night.
struct Costs {
    DrawStatistics day;
    DrawStatistics night;

    // Each figure takes its own maximum, so the triangles may come from the day and the draw calls
    // from the night.
    int Triangles() const { return std::max(day.triangles, night.triangles); }
    int DrawCalls() const { return std::max(day.drawCalls, night.drawCalls); }
};

// Runs whole frames without waiting for real time, so it may go past the asked time by part of a
// frame.
void runFor(Application& application, float seconds)
{
    for (float time = 0; time < seconds; time += FrameTime)
        application.Step(FrameTime);
}

// The capture is made for the drawing it causes. The picture is dropped, and the statistics are
// read at once, before another frame can change them.
Result<DrawStatistics> draw(Application& application)
{
    if (const Result<Screenshot> picture = application.Capture(); !picture)
        return picture.GetError();
    return Use<DrawStatistics>();
}

// Every measurement starts from the same seed and view size, so that figures from different runs
// can be compared. The classes and the file system are set up in the callback, which is given the
// world.
Result<std::unique_ptr<Application>> start(const std::string& scene)
{
    const auto prepare = [](World& world) {
        RegisterAllClasses(Use<ClassRegistry>());
        world.Provide<FileSystem>(std::make_shared<MemoryFileSystem>());
    };
    return Application::Start({.windowSize = ViewSize, .scene = scene, .seed = 1, .headless = true}, prepare);
}

// Nothing here turns the clock back, so whatever is to be measured by day must come first.
Status fallNight(Application& application)
{
    ITimeOfDayController* clock = FindLoaded<ITimeOfDayController>();
    if (!clock)
        return Fail("the scene has no clock");
    clock->ChangeTime(Evening);
    runFor(application, SecondsToNightfall);
    return {};
}

/// The view that a ticket opens on, with its neighbour, the stalls and the crowd, while its program is in full swing.
Result<Costs> measureTicket(const std::string& ride)
{
    const Result<std::unique_ptr<Application>> started = start("Ticket/" + ride);
    if (!started)
        return started.GetError();
    // The result above owns the application, so this reference and the automatic found below hold
    // only until the function returns.
    Application& application = **started;

    runFor(application, SecondsToSettle);
    AbstractRideAutomatic* automatic = FindLoaded<AbstractRideAutomatic>();
    if (!automatic)
        return Fail("{} has no automatic program", ride);
    automatic->StartAutomatic();
    // At a tenth of a second a frame, this is about 620 steps.
    runFor(application, SecondsToFullSwing);

    Costs costs;
    Result<DrawStatistics> day = draw(application);
    if (!day)
        return day.GetError();
    costs.day = *day;
    if (Status dark = fallNight(application); !dark)
        return dark.GetError();
    Result<DrawStatistics> night = draw(application);
    if (!night)
        return night.GetError();
    costs.night = *night;
    return costs;
}

// Takes the names from the script files, so rides/Some.lua gives Some. It uses a ContentFiles of
// its own and needs no world, which lets it run during registration, before main.
std::vector<std::string> rides()
{
    std::vector<std::string> names;
    for (const std::filesystem::path file : ContentFiles().List("rides", ".lua"))
        names.push_back(file.stem());
    return names;
}

/// Each ride is measured once, whether by its own benchmark or by the one over all.
const Result<Costs>& ticketCosts(const std::string& ride)
{
    // Failures are kept as well, so a ride that could not be measured is not tried again.
    // Inserting into a map leaves its other elements in place, so references handed out earlier
    // stay valid.
    static std::map<std::string, Result<Costs>> measured;
    auto found = measured.find(ride);
    if (found == measured.end())
        found = measured.emplace(ride, measureTicket(ride)).first;
    return found->second;
}

void report(benchmark::State& state, const Costs& costs)
{
    Report(state, {{"triangles", static_cast<double>(costs.Triangles()), MostTriangles},
                   {"draw calls", static_cast<double>(costs.DrawCalls()), MostDrawCalls}});
    // These counters have no limit. They show which half of the day is behind the figures in the
    // label.
    state.counters["day triangles"] = costs.day.triangles;
    state.counters["day draws"] = costs.day.drawCalls;
    state.counters["night triangles"] = costs.night.triangles;
    state.counters["night draws"] = costs.night.drawCalls;
    state.counters["shadow triangles"] = std::max(costs.day.shadowTriangles, costs.night.shadowTriangles);
    state.counters["day shadow triangles"] = costs.day.shadowTriangles;
    state.counters["night shadow triangles"] = costs.night.shadowTriangles;
}

void OrbitView(benchmark::State& state, const std::string& ride)
{
    for (auto _ : state) {
        const Result<Costs>& costs = ticketCosts(ride);
        if (!costs)
            return state.SkipWithError(costs.Message().c_str());
        report(state, *costs);
    }
}

/// The costliest ride by day or night, for each figure.
void EveryOrbitView(benchmark::State& state)
{
    for (auto _ : state) {
        Costs worst;
        for (const std::string& ride : rides()) {
            const Result<Costs>& costs = ticketCosts(ride);
            if (!costs)
                return state.SkipWithError(costs.Message().c_str());
            // The pairs hold pointers, so the assignments change worst itself. Every figure is
            // taken alone: rides with 100 triangles and 50 draws, and with 80 and 60, give 100 and
            // 60, a view that no single ride has.
            for (auto [ours, theirs] : {std::pair{&worst.day, &costs->day}, std::pair{&worst.night, &costs->night}}) {
                ours->triangles = std::max(ours->triangles, theirs->triangles);
                ours->drawCalls = std::max(ours->drawCalls, theirs->drawCalls);
                ours->shadowTriangles = std::max(ours->shadowTriangles, theirs->shadowTriangles);
            }
        }
        report(state, worst);
    }
}

/// The middle of the fairground's ring road.
constexpr float RoadRadius = 62;
constexpr float EyeHeight = 1.7f;
// With four looks at each stop this makes 48 views by day and 48 by night.
constexpr int Stops = 12;
constexpr float SecondsAtAStop = 3;

/// From stops evenly round the ring road, a look each way along it, in to the big wheel and out to the rides.
void RingRoadViews(benchmark::State& state)
{
    for (auto _ : state) {
        const Result<std::unique_ptr<Application>> started = start("Master");
        if (!started)
            return state.SkipWithError(started.Message().c_str());
        Application& application = **started;
        Object* walker = FindObject("Walker");
        if (!walker)
            return state.SkipWithError("the fairground has no walker");

        // The first stop stands at the road's start, and the last shortly before it.
        const auto pointAt = [](float turn) { return Vector3(std::sin(turn), 0, -std::cos(turn)) * RoadRadius; };
        Costs worst;
        const auto measureStops = [&](DrawStatistics& cost) -> Status {
            for (int stop = 0; stop < Stops; ++stop) {
                // Stop 3 is a quarter of the way round, at x = 62 and z = 0. Stop 11 ends one
                // twelfth short of the start, so no place is measured twice.
                const float turn = 2 * Pi * static_cast<float>(stop) / Stops;
                const Vector3 feet = pointAt(turn);
                walker->GetTransform().SetPosition(feet);
                runFor(application, SecondsAtAStop);
                const Vector3 eye = feet + Vector3(0, EyeHeight, 0);
                // The chord to a point 0.2 radians further on, about 12.4 long, stands for the
                // direction of the road.
                const Vector3 ahead = pointAt(turn + 0.2f) - feet;
                // The ring is centred on the origin, so the position itself points outwards and
                // its negative to the middle. All four directions have no height and the looks are
                // level.
                for (const Vector3 direction : {ahead, -ahead, -feet, feet}) {
                    // Asked for at every look rather than kept, because the main camera may have
                    // changed while the game ran.
                    Camera* camera = Camera::Main();
                    if (!camera)
                        return Fail("nothing looks at the fairground");
                    // Set after runFor and right before the draw, since steps in between could let
                    // the game move the camera elsewhere.
                    camera->GetTransform().SetPose(eye, Quaternion::LookRotation(direction.Normalized(), Vector3::Up));
                    const Result<DrawStatistics> drawn = draw(application);
                    if (!drawn)
                        return drawn.GetError();
                    cost.triangles = std::max(cost.triangles, drawn->triangles);
                    cost.drawCalls = std::max(cost.drawCalls, drawn->drawCalls);
                    cost.shadowTriangles = std::max(cost.shadowTriangles, drawn->shadowTriangles);
                }
            }
            return {};
        };
        runFor(application, SecondsToSettle);
        // measureStops raises the figures it is given, so day and night each get their own. The
        // day's round has to end before fallNight.
        if (Status measured = measureStops(worst.day); !measured)
            return state.SkipWithError(measured.Message().c_str());
        if (Status dark = fallNight(application); !dark)
            return state.SkipWithError(dark.Message().c_str());
        if (Status measured = measureStops(worst.night); !measured)
            return state.SkipWithError(measured.Message().c_str());
        report(state, worst);
    }
}

// Runs while the program's static objects are set up, so the names are known before the library
// picks what to run. The benchmark over all rides is registered after the single ones and normally
// finds their costs already measured; chosen alone, it measures them itself.
[[maybe_unused]] const bool registered = [] {
    for (const std::string& ride : rides())
        benchmark::RegisterBenchmark(("OrbitView/" + ride).c_str(), OrbitView, ride)->Iterations(1);
    benchmark::RegisterBenchmark("EveryOrbitView", EveryOrbitView)->Iterations(1);
    benchmark::RegisterBenchmark("RingRoadViews", RingRoadViews)->Iterations(1);
    return true;
}();

} // namespace
