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
#include "engine/render/DrawStatistics.h"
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
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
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
constexpr float RoadRadius = 62;
constexpr float WalkingSpeed = 5;

/// The rides that the benchmarks operate: the heaviest to draw, unless SHOWMAN_BENCH_RIDES names others ("a,b").
std::vector<std::string> BenchRides()
{
    const char* listed = std::getenv("SHOWMAN_BENCH_RIDES");
    std::istringstream names(listed && *listed ? listed : "snowrun");
    std::vector<std::string> rides;
    for (std::string name; std::getline(names, name, ',');)
        rides.push_back(name);
    return rides;
}

/// How many minutes of game the long plays last: SHOWMAN_BENCH_MINUTES, or the given default.
double LongPlayMinutes(double byDefault)
{
    const char* given = std::getenv("SHOWMAN_BENCH_MINUTES");
    const double minutes = given ? std::atof(given) : 0;
    return minutes > 0 ? minutes : byDefault;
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
        // The park's scenes load after the first, and apply the stored settings as they start; the clock comes with
        // the scene that every played scene shares.
        for (int frame = 0;
             frame < 10 || Use<Scenes>().IsBusy() || !FindLoaded<IVisitorCap>() || !FindLoaded<ITimeOfDayController>();
             ++frame) {
            Assert(frame < 60 * Application::FramesPerSecond, "a scene does not load");
            Step(FrameTime);
        }
        // Every setting stays at its default but the crowd.
        CrowdSimulationSetting crowd;
        crowd.SelectedLevel = FullCrowd;
        crowd.Apply();
        FindLoaded<ITimeOfDayController>()->ChangeTime(NightHour);
    }

    /// Milliseconds of one frame at 60 a second, its picture included.
    double Frame()
    {
        const double cpuBefore = CpuSeconds();
        // As the window does: the driver finishes the last picture while the world takes its step, and the window
        // waits for it before the next is drawn.
        const double seconds = SecondsOf([&] {
            Step(FrameTime);
            if (draws) {
                glFinish();
                Use<Graphics>().Draw();
                Use<Graphics>().Submit();
            }
        });
        cpuSecondsInFrames += CpuSeconds() - cpuBefore;
        if (draws)
            drawn.push_back(Use<DrawStatistics>());
        return 1000 * seconds;
    }

    /// What the frames have taken of the processor, in all of the process's threads; the driver draws in several.
    double CpuSecondsInFrames() const { return cpuSecondsInFrames; }
    /// Medians over the drawn frames of the triangles in view, the draws and the triangles drawn into shadow maps.
    Figures DrawnWork() const
    {
        const auto median = [&](int DrawStatistics::*figure) {
            std::vector<double> values;
            for (const DrawStatistics& frame : drawn)
                values.push_back(frame.*figure);
            return values.empty() ? 0 : Median(values);
        };
        return {{"triangles", median(&DrawStatistics::triangles)},
                {"draws", median(&DrawStatistics::drawCalls)},
                {"shadowTriangles", median(&DrawStatistics::shadowTriangles)}};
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
    static double CpuSeconds()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + 1e-6 * time.tv_usec; };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }

    bool draws;
    double cpuSecondsInFrames = 0;
    std::vector<DrawStatistics> drawn;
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
    Figures figures = game->DrawnWork();
    figures.insert({{"ms", Median(frames)},
                    {"cpu", 1000 * game->CpuSecondsInFrames() / frames.size()},
                    {"MB", PeakMegabytes()},
                    {"visitors", Visitors()}});
    WriteFigures(figures);
}

void StandOnTheRoad(Transform& walker, float metres)
{
    walker.SetPosition(Vector3(std::sin(metres / RoadRadius), 0, -std::cos(metres / RoadRadius)) * RoadRadius);
}

std::unique_ptr<Game> AtTheGate(bool draws)
{
    auto game = std::make_unique<Game>("Master", draws);
    StandOnTheRoad(FindObject("Walker")->GetTransform(), 0);
    game->Pass(10);
    return game;
}

/// Along the ring road from the gate, through the streaming of the plots; one frame in `drawEvery` is drawn and
/// counts, which keeps the walk at its pace while the driver is slow.
void WalkFrames(benchmark::State& state, int drawEvery)
{
    const std::unique_ptr<Game> game = AtTheGate(true);
    Transform& walker = FindObject("Walker")->GetTransform();
    std::vector<double> frames;
    float metres = 0;
    for (auto _ : state) {
        for (int frame = 1; frame < drawEvery; ++frame) {
            StandOnTheRoad(walker, metres += WalkingSpeed * FrameTime);
            game->Step(FrameTime);
        }
        StandOnTheRoad(walker, metres += WalkingSpeed * FrameTime);
        frames.push_back(game->Frame());
    }
    Figures figures = game->DrawnWork();
    figures.insert({{"ms", Median(frames)},
                    {"cpu", 1000 * game->CpuSecondsInFrames() / frames.size()},
                    {"MB", PeakMegabytes()},
                    {"visitors", Visitors()},
                    {"metres", metres}});
    WriteFigures(figures);
}

/// Each iteration is a round of three minutes: the ride's program from its start, and the change of guests after it.
/// The heap is compared after the first round and at the end.
void RoundsOfARide(benchmark::State& state, const std::string& ride)
{
    const std::unique_ptr<Game> game = RideInFullSwing(ride, false);
    const auto round = [&] {
        OperatedProgram()->StartAutomatic();
        game->Pass(180);
    };
    round();
    const double before = HeapMegabytes();
    for (auto _ : state)
        round();
    WriteFigures({{"heapBefore", before}, {"heapAfter", HeapMegabytes()}, {"minutes", 3 * (state.iterations() + 1)}});
}

/// Each iteration is a lap of the ring road, undrawn; the heap is compared after the first lap and at the end.
void LapsOfTheFairground(benchmark::State& state)
{
    const std::unique_ptr<Game> game = AtTheGate(false);
    Transform& walker = FindObject("Walker")->GetTransform();
    const auto lap = [&] {
        for (float metres = 0; metres < 2 * Pi * RoadRadius; metres += WalkingSpeed * FrameTime) {
            StandOnTheRoad(walker, metres);
            game->Step(FrameTime);
        }
    };
    lap();
    const double before = HeapMegabytes();
    for (auto _ : state)
        lap();
    WriteFigures({{"heapBefore", before},
                  {"heapAfter", HeapMegabytes()},
                  {"minutes", (state.iterations() + 1) * 2 * Pi * RoadRadius / WalkingSpeed / 60}});
}

const bool ChildRegistered = [] {
    if (!std::getenv(FiguresVariable))
        return false;
    for (const std::string& ride : BenchRides()) {
        benchmark::RegisterBenchmark(("Child/Ride/Drawn/" + ride).c_str(), RideFrames, ride, true)->Iterations(300);
        benchmark::RegisterBenchmark(("Child/Ride/Undrawn/" + ride).c_str(), RideFrames, ride, false)->Iterations(1200);
        // A round lasts three minutes; the first one is not counted.
        const auto rounds = static_cast<benchmark::IterationCount>(std::max(1.0, LongPlayMinutes(60) / 3 - 1));
        benchmark::RegisterBenchmark(("Child/Rounds/" + ride).c_str(), RoundsOfARide, ride)->Iterations(rounds);
    }
    benchmark::RegisterBenchmark("Child/Walk", WalkFrames, 8)->Iterations(400);
    const double lapMinutes = 2 * Pi * RoadRadius / WalkingSpeed / 60;
    const auto laps = static_cast<benchmark::IterationCount>(std::max(1.0, LongPlayMinutes(4) / lapMinutes - 1));
    benchmark::RegisterBenchmark("Child/Laps", LapsOfTheFairground)->Iterations(laps);
    return true;
}();

// In the parent.

/// Runs one child benchmark in a fresh process, with the extra environment. Without figures, the result is what the
/// child said last.
std::pair<Figures, std::string> RunChild(const std::string& name, bool noopDriver)
{
    const std::string base =
        fmt::format("{}/showman-gamebench-{}", std::filesystem::temp_directory_path().string(), getpid());
    const std::string file = base + ".txt";
    const std::string log = base + ".log";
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
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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
    std::string said = failed != 0 ? "it could not start" : fmt::format("it ended with status {}", status);
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            said = fmt::format("{} (status {})", line, status);
    std::remove(file.c_str());
    std::remove(log.c_str());
    return {figures, said};
}

/// Skips the benchmark when the child has not finished, and gives its figures otherwise.
std::optional<Figures> Measure(benchmark::State& state, const std::string& child, bool noopDriver = false)
{
    std::pair<Figures, std::string> result;
    for (auto _ : state)
        result = RunChild(child, noopDriver);
    auto& [figures, said] = result;
    if (figures.empty()) {
        state.SkipWithError(fmt::format("the measuring process of {} failed: {}", child, said).c_str());
        return std::nullopt;
    }
    if (figures.contains("cpu"))
        state.counters["CPU ms a frame"] = figures["cpu"];
    if (figures.contains("shadowTriangles"))
        state.counters["shadow triangles"] = figures["shadowTriangles"];
    for (const char* counter : {"visitors", "metres", "triangles", "draws"})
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

/// Our heap, without the driver's, since that grows its pools in large steps of its own.
void ReportGrowth(benchmark::State& state, const std::string& child)
{
    if (auto heap = Measure(state, child)) {
        state.counters["minutes"] = (*heap)["minutes"];
        state.counters["MB"] = (*heap)["heapBefore"];
        Report(state, {{"% more memory after the first stretch",
                        100 * ((*heap)["heapAfter"] / (*heap)["heapBefore"] - 1), 1}});
    }
}

void RideOverLongPlay(benchmark::State& state, const std::string& ride)
{
    ReportGrowth(state, "Child/Rounds/" + ride);
}

void FairgroundOverLongPlay(benchmark::State& state)
{
    ReportGrowth(state, "Child/Laps");
}

void WalkAtNight(benchmark::State& state)
{
    if (auto drawn = Measure(state, "Child/Walk"))
        Report(state, {{"ms a drawn frame", (*drawn)["ms"], 1000 / 30.0}, {"MB at the peak", (*drawn)["MB"], 800}});
}

void WalkAtNightOurShare(benchmark::State& state)
{
    if (auto ours = Measure(state, "Child/Walk", true))
        Report(state, {{"ms a frame with a driver that draws nothing", (*ours)["ms"], 4}});
}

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
    benchmark::RegisterBenchmark("WalkAtNight", WalkAtNight)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("WalkAtNightOurShare", WalkAtNightOurShare)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("FairgroundOverLongPlay", FairgroundOverLongPlay)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    return true;
}();

} // namespace
