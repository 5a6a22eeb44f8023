#include "Measure.h"
#include "app/Register.h"
#include "engine/content/ClassRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"
#include "flow/ingame/KLT4_InGameMenu.h"
#include "flow/loading/Loader.h"
#include "flow/loading/SceneNames.h"
#include "flow/menu/InfoPanel.h"
#include "flow/menu/RideCards.h"

#include <malloc.h>

using namespace engine;

namespace {

/// Headless frames do not wait for the clock, so the fixed waits count only for the work that is done in them.
class Session {
public:
    /// With `draws`, each arrival ends with a picture, which pays for the shaders and the uploads.
    explicit Session(bool draws) : draws(draws)
    {
        auto started = Application::Start({.seed = 1, .headless = true}, [](World& world) {
            RegisterAllClasses(Use<ClassRegistry>());
            world.Provide<FileSystem>(std::make_shared<MemoryFileSystem>());
        });
        Assert(static_cast<bool>(started), "the game does not start");
        application = std::move(*started);
        arriveAt(SceneNames::Menu);
    }

    void GoToRide()
    {
        FindLoaded<RideCard>()->GoToRide();
        FindLoaded<InfoPanel>()->OnButtonPress();
        arriveAt(SceneNames::TicketGround);
    }

    void GoToMenu()
    {
        FindLoaded<KLT4_InGameMenu>()->OpenMainMenu();
        arriveAt(SceneNames::Menu);
    }

private:
    void arriveAt(std::string_view scene)
    {
        for (int frame = 0; !Use<Scenes>().IsLoaded(scene) || FullLoader::Instance().IsBusy(); ++frame) {
            Assert(frame < 60 * Application::FramesPerSecond, "a scene does not load");
            application->Step();
        }
        Assert(!draws || application->Capture(), "nothing can be drawn");
    }

    bool draws;
    const LogSink quiet{[](LogLevel, std::string_view) {}};
    std::unique_ptr<Application> application;
};

double BytesInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void FromLaunchToARide(benchmark::State& state)
{
    double toMenu = 0;
    double toRide = 0;
    for (auto _ : state) {
        std::optional<Session> session;
        toMenu = SecondsOf([&] { session.emplace(true); });
        toRide = SecondsOf([&] { session->GoToRide(); });
    }
    Report(state, {{"s to the menu", toMenu, 2}, {"s from a ticket to its ride", toRide, 3}});
}
BENCHMARK(FromLaunchToARide)->Iterations(1);

/// A software driver shares the heap, and enlarges its pools by 10 MB and more at a time. Undrawn, it is our memory
/// alone.
void TripsBetweenMenuAndRide(benchmark::State& state, bool draws)
{
    Session session(draws);
    const auto trip = [&] {
        session.GoToRide();
        session.GoToMenu();
    };
    // The first trips fill what is kept on purpose: shaders, glyphs, the pool. The software driver's own pools fill
    // in steps of several megabytes over the first ten or so, and then hold.
    constexpr int WarmUpTrips = 10;
    for (int warmUp = 0; warmUp < WarmUpTrips; ++warmUp)
        trip();
    const double before = BytesInUse();
    for (auto _ : state)
        trip();
    state.counters["MB"] = before / 1e6;
    Report(state, {{"% more memory", 100 * (BytesInUse() / before - 1), 2}});
}
BENCHMARK_CAPTURE(TripsBetweenMenuAndRide, Undrawn, false)->Iterations(20);
BENCHMARK_CAPTURE(TripsBetweenMenuAndRide, Drawn, true)->Iterations(20);

} // namespace
