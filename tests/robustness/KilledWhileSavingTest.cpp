#include "app/Register.h"
#include "customization/presets/DefaultRidePresetLoader.h"
#include "customization/presets/RideCustomizationPresetPersistency.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Search.h"
#include "engine/storage/Preferences.h"
#include "flow/economy/Balance.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/SettingsPersistency.h"
#include "robustness/Spell.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

using namespace engine;

namespace {

/// Each round of saving writes its number into all three.
struct Saved {
    int points = 0;
    int preset = 0;
    int settings = 0;
};

/// The volume carries the round as a multiple of this.
constexpr float VolumeStep = 1.0f / (1 << 20);

MasterVolumeSetting& Volume()
{
    MasterVolumeSetting* volume = nullptr;
    GlobalSettingBundle::Instance().Bundle()->ForEachSetting([&](ISetting& setting) {
        if (auto* found = dynamic_cast<MasterVolumeSetting*>(&setting))
            volume = found;
    });
    return *volume;
}

Saved Load()
{
    return {RoundToInt(PointsBalance::Instance().Amount()),
            ParseNumber<int>(FindLoaded<CustomizableRideInformation>()->FamilyName()).value_or(-1),
            RoundToInt(Volume().Value / VolumeStep)};
}

void Save(int round)
{
    PointsBalance::Instance().SetAmount(static_cast<float>(round));

    DefaultRidePresetLoader& loader = *FindLoaded<DefaultRidePresetLoader>();
    loader.CurrentPreset()->RideInfo.SetFamilyName(std::to_string(round));
    if (const Status saved =
            RideCustomizationPresetPersistency().Save(*loader.CurrentPreset(), loader.DefaultPresetPath());
        !saved)
        Log::Error("{}", saved.Message());

    Volume().Value = static_cast<float>(round) * VolumeStep;
    SettingsPersistency().SaveSettings(*GlobalSettingBundle::Instance().Bundle());
}

/// The game in a process of its own. It reports what it finds as it starts, and then saves for ever, and reports each
/// round that is complete. An error in its log, or a file that it finds damaged, ends it.
class SavingGame {
public:
    SavingGame(const std::filesystem::path& folder, int firstRound)
    {
        Assert(pipe(ends.data()) == 0 && (process = fork()) >= 0, "cannot start a process");
        if (process == 0)
            run(folder, firstRound);
        close(ends[1]);
    }

    ~SavingGame() { close(ends[0]); }

    /// Waits for it. None once the process has ended and all are taken.
    std::optional<Saved> NextReport()
    {
        Saved report;
        return read(ends[0], &report, sizeof report) == sizeof report ? std::optional(report) : std::nullopt;
    }

    /// False when it had ended already.
    bool Kill()
    {
        int status = 0;
        kill(process, SIGKILL);
        waitpid(process, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    [[noreturn]] void run(const std::filesystem::path& folder, int firstRound)
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const LogSink sink([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error || line.find("unreadable") != line.npos || line.find("damaged") != line.npos)
                Panic(std::string(line).c_str());
        });
        const auto game = Application::Start({.dataFolder = folder, .scene = "Saving", .headless = true}, [](World&) {
            RegisterAllClasses(Use<ClassRegistry>());
            Use<ContentFiles>().Define("scenes/Saving.lua",
                                       R"(return { require "flow.lasting", (require("kit.rides").place "tango") })");
        });
        if (!game)
            Panic(game.Message().c_str());
        while (!FindLoaded<DefaultRidePresetLoader>()->CurrentPreset())
            (*game)->Step();

        report(Load());
        for (int round = firstRound;; ++round) {
            Save(round);
            report({round, round, round});
        }
    }

    void report(Saved saved) { Assert(write(ends[1], &saved, sizeof saved) == sizeof saved, "nobody listens"); }

    std::array<int, 2> ends{};
    pid_t process = -1;
};

TEST(KilledWhileSaving, TheGameStartsAgainWithTheOldOrTheNewPointsPresetAndSettings)
{
    using Clock = std::chrono::steady_clock;
    const TemporaryFolder folder;
    RandomNumbers random(static_cast<std::uint64_t>(SpellSetting("SHOWMAN_SEED", 1)));
    const int kills = SpellSetting("SHOWMAN_KILLS", 6);
    int complete = 0;
    int halfDone = 0;

    for (int start = 0; start <= kills && !HasFailure(); ++start) {
        SavingGame game(folder.Path(), complete + 2);
        const std::optional<Saved> found = game.NextReport();
        if (found && start > 0) {
            EXPECT_THAT((std::array{found->points, found->preset, found->settings}),
                        testing::Each(testing::AnyOf(complete, complete + 1)))
                << "after kill " << start;
            halfDone += found->points != found->settings;
        }

        // The first round shows how long one takes on this disk, so that the blow can fall anywhere in the next ones.
        const Clock::time_point began = Clock::now();
        std::optional<Saved> report = game.NextReport();
        std::this_thread::sleep_for((Clock::now() - began) * random.Range(0.0f, 2.0f));
        ASSERT_TRUE(game.Kill()) << "the game ended by itself after kill " << start;
        for (; report; report = game.NextReport())
            complete = report->points;
    }
    fmt::print("{} of {} kills fell between the files of one round\n", halfDone, kills);

    // Each game wrote every file at least once before its kill, and so removed what the kills before had left.
    std::vector<std::string> staging;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with(".staging-"))
            staging.push_back(entry.path());
    EXPECT_THAT(staging, testing::SizeIs(testing::Le(1))) << "only the last kill may leave a file half written";
}

} // namespace
