/*
 * Runs whole games through GameDriver or Application::Start and checks what a run leaves behind or
 * reports: saved marks, the picture, the random sequence, warnings and load errors. Prepare
 * registers Tally and defines its scenes before the first one loads. Tally reads its marks on
 * waking, adds to them while frames run, and writes them back on quitting, so the file in the data
 * folder links one run with the next.
 */
#include "engine/runtime/Application.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"
#include "engine/storage/FileSystem.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// Counts the presses of one input, and keeps the count from one run to the next.
class Tally : public Component {
public:
    std::string marks;

protected:
    void OnWake() override { marks = Use<FileSystem>().Read(path()).ValueOr(""); }
    void OnQuit() override { saved = Use<FileSystem>().Write(path(), marks); }

    void OnFrame() override
    {
        // The mark comes with the release, so a button that is still held has added nothing yet.
        if (Use<Input>().Button("LiftDown").released)
            marks += '|';
        if (Use<Input>().Button("Escape").pressed)
            Quit();
    }

private:
    static std::string path() { return Use<FileSystem>().Folders().data + "/tally"; }

    Status saved;
};

void Prepare(World&)
{
    Use<ClassRegistry>().Add<Tally>();
    Use<ContentFiles>().Define("scenes/Tally.lua", R"(return { Object "Counter" { Tally {} } })");
    Use<ContentFiles>().Define("scenes/Faulty.lua", R"(return { Object "Counter" { Tally { colour = 1 } } })");
}

TEST(ApplicationTest, WhatIsSavedOnQuittingIsThereAfterARestart)
{
    GameDriver game({.scene = "Tally", .prepare = Prepare});
    game.Press("LiftDown");
    game.Press("Lift");
    game.Press("Escape");
    EXPECT_TRUE(game.HasEnded());
    // The game has ended, so a wait for something that never happens has to give up instead of
    // hanging.
    EXPECT_FALSE(game.WaitUntil([] { return false; }));

    game.Restart();
    game.Press("LiftDown");
    // One mark was read back from the first run and one comes from the press after the restart.
    EXPECT_EQ(FindLoaded<Tally>()->marks, "||");
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "tally"));
}

TEST(ApplicationTest, TheDriverSeesThePictureAlsoAfterARestart)
{
    GameDriver game({.scene = "Workshop", .size = {64, 48}});
    const Screenshot first = game.TakeScreenshot();
    // The first and last row differ, so two blank pictures cannot pass the comparison below.
    EXPECT_NE(first.At(32, 47), first.At(32, 0));
    game.Restart();
    EXPECT_TRUE(game.TakeScreenshot().rgb == first.rgb);
}

TEST(ApplicationTest, HeadlessFramesAreCountedAndASeedFixesTheRun)
{
    const TemporaryFolder folder;
    const auto draw = [&](std::uint64_t seed) {
        const auto application = Application::Start(
            {.dataFolder = folder.Path(), .scene = "Tally", .seed = seed, .frames = 90, .headless = true}, Prepare);
        EXPECT_TRUE((*application)->Run());
        // 90 headless frames make 1.5 s, so each lasts 1/60 s whatever the real clock says.
        EXPECT_NEAR(Time::Now(), 1.5, 1e-4);
        return Random::Value();
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(ApplicationTest, AnUnwritableDataFolderIsReportedAndTheGameRuns)
{
    LogWatch log;
    const auto application =
        Application::Start({.dataFolder = "/dev/null/saves", .scene = "Tally", .frames = 2, .headless = true}, Prepare);
    ASSERT_TRUE(application) << application.Message();
    EXPECT_TRUE((*application)->Run());
    EXPECT_EQ(log.TakeWarnings("/dev/null/saves"), 1);
}

TEST(ApplicationTest, AFaultyFirstSceneNamesFileObjectAndField)
{
    using testing::HasSubstr;
    const TemporaryFolder folder;
    EXPECT_THAT(
        Application::Start({.dataFolder = folder.Path(), .scene = "Faulty", .headless = true}, Prepare).Message(),
        testing::AllOf(HasSubstr("Faulty.lua"), HasSubstr("Counter"), HasSubstr("colour")));
}

} // namespace
} // namespace engine
