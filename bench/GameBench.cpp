#include "Measure.h"
#include "app/Register.h"
#include "audio/music/MusicPlayer.h"
#include "effects/flames/ConfettiSpawner.h"
#include "effects/flames/Flamethrower.h"
#include "effects/fog/FogMachine.h"
#include "effects/lasers/LaserPresetController.h"
#include "effects/lights/ISpotlightsController.h"
#include "effects/movingheads/AutomatorMasterController.h"
#include "effects/runninglights/AbstractRunningLight.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/ClassRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/IVisitorCap.h"
#include "ride/automatics/AbstractRideAutomatic.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "visitors/spawning/HumanSpawningSystem.h"
#include "world/daytime/ITimeOfDayController.h"

#include <epoxy/gl.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

using namespace engine;

extern char** environ;

// Each measurement runs in a process of its own, for three reasons: the peak of memory belongs to one scene, the
// software driver reads whether it should draw at all only as it loads, and what one game leaves in the heap does not
// count against the next. The parent starts this program again with a filter for one "Child/..." benchmark, which
// exists only then, and reads the figures that it writes to a file.

namespace {

constexpr const char* FiguresVariable = "SHOWMAN_GAMEBENCH_FIGURES";
constexpr float FrameTime = 1 / Application::FramesPerSecond;
/// The longest frame that the game counts, for passing time quickly.
constexpr float LongFrame = 0.1f;
constexpr float NightHour = 21;
/// The level of the crowd setting with the most visitors.
constexpr int FullCrowd = 3;
/// Every automatic program is in full swing by then.
constexpr float SecondsToFullSwing = 62;
constexpr float RoadRadius = 62;
constexpr float WalkingSpeed = 5;

/// The rides that the benchmarks operate: the heaviest to draw, unless SHOWMAN_BENCH_RIDES names others ("a,b").
std::vector<std::string> BenchRides()
{
    const char* listed = std::getenv("SHOWMAN_BENCH_RIDES");
    std::istringstream names(listed && *listed ? listed : "tango");
    std::vector<std::string> rides;
    for (std::string name; std::getline(names, name, ',');)
        rides.push_back(name);
    return rides;
}

using Figures = std::map<std::string, double>;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// Megabytes of the process's peak of resident memory.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// The whole game, headless in a 1280x720 window of memory, with its sound mixed into memory and thrown away.
class Game {
public:
    Game(const std::string& scene, bool draws) : draws(draws)
    {
        auto started = Application::Start(
            {.windowSize = Resolution{1280, 720}, .scene = scene, .seed = 1, .headless = true}, [](World& world) {
                RegisterAllClasses(Use<ClassRegistry>());
                world.Provide<FileSystem>(std::make_shared<MemoryFileSystem>());
                auto device = AudioDevice::OpenMemory();
                Assert(static_cast<bool>(device), "there is no sound to mix into");
                world.Provide(std::make_shared<Audio>(std::move(*device)));
            });
        Assert(static_cast<bool>(started), "the game does not start");
        application = std::move(*started);
        if (draws)
            Assert(static_cast<bool>(application->Capture()), "nothing can be drawn");
        // The park's scenes load after the first, and apply the stored settings as they start.
        for (int frame = 0; frame < 10 || Use<Scenes>().IsBusy() || !FindLoaded<IVisitorCap>(); ++frame) {
            Assert(frame < 60 * Application::FramesPerSecond, "a scene does not load");
            Step(FrameTime);
        }
        // Every setting stays at its default but the crowd.
        CrowdSimulationSetting crowd;
        crowd.SelectedLevel = FullCrowd;
        crowd.Apply();
        if (auto* clock = FindLoaded<ITimeOfDayController>())
            clock->ChangeTime(NightHour);
    }

    /// Milliseconds of one frame at 60 a second, its picture included.
    double Frame()
    {
        return 1000 * SecondsOf([&] {
                   Step(FrameTime);
                   if (draws) {
                       Use<Graphics>().Draw();
                       // The driver draws behind the calls; a window would wait for it at the swap.
                       glFinish();
                   }
               });
    }

    /// Game time in long undrawn frames.
    void Pass(float seconds)
    {
        for (float time = 0; time < seconds; time += LongFrame)
            Step(LongFrame);
    }

    void Step(float seconds)
    {
        application->Step(seconds);
        if (AudioDevice* device = Use<Audio>().Device())
            device->TakeRecording();
    }

private:
    bool draws;
    const LogSink quiet{[](LogLevel, std::string_view) {}};
    std::unique_ptr<Application> application;
};

int Visitors()
{
    const auto* crowd = FindLoaded<visitors::HumanSpawningSystem>();
    return crowd ? crowd->SpawnedHumansCount() : 0;
}

/// Everything that the ride's tabs can switch on, on every ride in the scene, and the operated ride's music.
void SwitchShowOn()
{
    ForEachLoaded<FogMachine>([](FogMachine& machine) { machine.SetFogDensity(1); });
    ForEachLoaded<Flamethrower>([](Flamethrower& flame) { flame.SetHeightPercentage(1); });
    ForEachLoaded<LaserPresetController>([](LaserPresetController& laser) { laser.SetIsOn(true); });
    ForEachLoaded<AutomatorMasterController>([](AutomatorMasterController& head) { head.TurnOn(); });
    ForEachLoaded<AbstractRunningLight>([](AbstractRunningLight& light) { light.SetDeactivateOnStrobe(false); });
    ForEachLoaded<ISpotlightsLightChange>([](ISpotlightsLightChange& colors) { colors.StartLightChange(); });
    ForEachLoaded<ISpotlightsStrobo>([](ISpotlightsStrobo& strobe) { strobe.StartStrobo(); });
    ForEachLoaded<ConfettiSpawner>([](ConfettiSpawner& confetti) { confetti.StartDisplay(); });
    if (rides::Ride* ride = rides::ActiveRideRegistrar::Instance().ActiveRide())
        if (auto* music = ride->FindInChildren<MusicPlayer>(Include::Inactive)) {
            if (music->GetPlaylist().SelectedSongs.empty())
                music->AddSongToSelected(0);
            music->Play();
        }
}

AbstractRideAutomatic* OperatedProgram()
{
    if (rides::Ride* ride = rides::ActiveRideRegistrar::Instance().ActiveRide())
        if (auto* program = ride->FindInChildren<AbstractRideAutomatic>(Include::Inactive))
            return program;
    return FindLoaded<AbstractRideAutomatic>();
}

/// A ticket's ride at night, with a full crowd aboard and around it, its program in full swing and every effect on.
std::unique_ptr<Game> RideInFullSwing(const std::string& ride, bool draws)
{
    auto game = std::make_unique<Game>("Ticket/" + ride, draws);
    // The crowd arrives, and the first guests take their seats.
    game->Pass(30);
    AbstractRideAutomatic* program = OperatedProgram();
    Assert(program, "the ride has no program");
    program->StartAutomatic();
    SwitchShowOn();
    game->Pass(SecondsToFullSwing);
    program->LeaveAutomaticProgram();
    // Confetti comes in bursts, so a new one starts just before the frames that count.
    ForEachLoaded<ConfettiSpawner>([](ConfettiSpawner& confetti) { confetti.StartDisplay(); });
    return game;
}

// In the child.

void WriteFigures(const Figures& figures)
{
    std::ofstream file(std::getenv(FiguresVariable));
    for (const auto& [name, value] : figures)
        file << name << ' ' << value << '\n';
}

void RideFrames(benchmark::State& state, const std::string& ride, bool draws)
{
    const std::unique_ptr<Game> game = RideInFullSwing(ride, draws);
    std::vector<double> frames;
    for (auto _ : state)
        frames.push_back(game->Frame());
    WriteFigures({{"ms", Median(frames)}, {"MB", PeakMegabytes()}, {"visitors", Visitors()}});
}

/// Along the ring road from the gate, through every plot's streaming.
void WalkFrames(benchmark::State& state, int drawEvery)
{
    Game game("Master", true);
    Transform& walker = FindObject("Walker")->GetTransform();
    const auto standAt = [&](float metres) {
        walker.SetPosition(Vector3(std::sin(metres / RoadRadius), 0, -std::cos(metres / RoadRadius)) * RoadRadius);
    };
    standAt(0);
    game.Pass(10);

    std::vector<double> frames;
    float metres = 0;
    for (auto _ : state) {
        for (int frame = 1; frame < drawEvery; ++frame, metres += WalkingSpeed * FrameTime) {
            standAt(metres);
            game.Step(FrameTime);
        }
        standAt(metres += WalkingSpeed * FrameTime);
        frames.push_back(game.Frame());
    }
    WriteFigures({{"ms", Median(frames)}, {"MB", PeakMegabytes()}, {"visitors", Visitors()}, {"metres", metres}});
}

/// The ride runs its program again and again; the heap is compared after the first stretch and at the end.
void LongPlay(benchmark::State& state, const std::string& ride)
{
    const std::unique_ptr<Game> game = RideInFullSwing(ride, false);
    const auto play = [&](float seconds) {
        for (float time = 0; time < seconds; time += LongFrame) {
            if (AbstractRideAutomatic* program = OperatedProgram(); program && !program->IsAutomaticActive())
                program->StartAutomatic();
            game->Step(LongFrame);
        }
    };
    play(120);
    const double before = HeapMegabytes();
    double minutes = 0;
    for (auto _ : state) {
        play(60);
        ++minutes;
    }
    WriteFigures({{"MB before", before}, {"MB after", HeapMegabytes()}, {"minutes", minutes + 2}});
}

const bool ChildRegistered = [] {
    if (!std::getenv(FiguresVariable))
        return false;
    for (const std::string& ride : BenchRides()) {
        benchmark::RegisterBenchmark(("Child/Ride/Drawn/" + ride).c_str(), RideFrames, ride, true)->Iterations(300);
        benchmark::RegisterBenchmark(("Child/Ride/Undrawn/" + ride).c_str(), RideFrames, ride, false)->Iterations(1200);
        benchmark::RegisterBenchmark(("Child/LongPlay/" + ride).c_str(), LongPlay, ride)->Iterations(18);
    }
    benchmark::RegisterBenchmark("Child/Walk", WalkFrames, 8)->Iterations(400);
    return true;
}();

// In the parent.

/// Runs one child benchmark in a fresh process, with the extra environment, and gives what it measured.
Figures RunChild(const std::string& name, bool noopDriver)
{
    const std::string file = fmt::format("/tmp/showman-gamebench-{}.txt", getpid());
    std::remove(file.c_str());
    std::vector<std::string> variables{std::string(FiguresVariable) + "=" + file};
    if (noopDriver)
        variables.emplace_back("GALLIUM_NOOP=1");
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with(FiguresVariable) &&
            !std::string_view(*variable).starts_with("GALLIUM_NOOP="))
            variables.emplace_back(*variable);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    std::string program = "/proc/self/exe";
    std::string filter = "--benchmark_filter=^" + name + "/iterations";
    std::array<char*, 3> arguments{program.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed == 0)
        waitpid(child, &status, 0);

    Figures figures;
    std::ifstream results(file);
    std::string figure;
    for (double value = 0; results >> figure >> value;)
        figures[figure] = value;
    std::remove(file.c_str());
    return figures;
}

/// Skips the benchmark when the child has not finished, and gives its figures otherwise.
std::optional<Figures> Measure(benchmark::State& state, const std::string& child, bool noopDriver = false)
{
    Figures figures;
    for (auto _ : state)
        figures = RunChild(child, noopDriver);
    if (figures.empty()) {
        state.SkipWithError(("the measuring process of " + child + " failed").c_str());
        return std::nullopt;
    }
    for (const char* counter : {"visitors", "metres"})
        if (figures.contains(counter))
            state.counters[counter] = figures[counter];
    return figures;
}

void RideAtNight(benchmark::State& state, const std::string& ride)
{
    if (auto drawn = Measure(state, "Child/Ride/Drawn/" + ride))
        Report(state, {{"ms a drawn frame", (*drawn)["ms"], 1000 / 30.0}, {"MB at the peak", (*drawn)["MB"], 500}});
}

void RideAtNightOurShare(benchmark::State& state, const std::string& ride)
{
    if (auto ours = Measure(state, "Child/Ride/Drawn/" + ride, true))
        Report(state, {{"ms a frame with a driver that draws nothing", (*ours)["ms"], 4}});
}

void RideSimulated(benchmark::State& state, const std::string& ride)
{
    if (auto simulated = Measure(state, "Child/Ride/Undrawn/" + ride))
        Report(state, {{"ms a frame undrawn", (*simulated)["ms"], 2}});
}

void RideOverLongPlay(benchmark::State& state, const std::string& ride)
{
    if (auto heap = Measure(state, "Child/LongPlay/" + ride)) {
        state.counters["minutes"] = (*heap)["minutes"];
        state.counters["MB"] = (*heap)["MB before"];
        Report(state, {{"% more memory", 100 * ((*heap)["MB after"] / (*heap)["MB before"] - 1), 1}});
    }
}

void WalkAtNight(benchmark::State& state)
{
    if (auto drawn = Measure(state, "Child/Walk"))
        Report(state, {{"ms a drawn frame", (*drawn)["ms"], 1000 / 30.0}, {"MB at the peak", (*drawn)["MB"], 800}});
}
BENCHMARK(WalkAtNight)->Iterations(1)->Unit(benchmark::kSecond);

void WalkAtNightOurShare(benchmark::State& state)
{
    if (auto ours = Measure(state, "Child/Walk", true))
        Report(state, {{"ms a frame with a driver that draws nothing", (*ours)["ms"], 4}});
}
BENCHMARK(WalkAtNightOurShare)->Iterations(1)->Unit(benchmark::kSecond);

const bool Registered = [] {
    if (std::getenv(FiguresVariable))
        return false;
    for (const std::string& ride : BenchRides()) {
        benchmark::RegisterBenchmark(("RideAtNight/" + ride).c_str(), RideAtNight, ride)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark(("RideAtNightOurShare/" + ride).c_str(), RideAtNightOurShare, ride)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark(("RideSimulated/" + ride).c_str(), RideSimulated, ride)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark(("RideOverLongPlay/" + ride).c_str(), RideOverLongPlay, ride)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

} // namespace
