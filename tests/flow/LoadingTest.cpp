/*
 * Follows loading from the request to the moment the load screen goes away. The first tests drive
 * FullLoader directly, with actions that report their end or stay silent; the later ones go
 * through LevelLoader, the second ride, streamed chunks and tiles, and look at which scenes and
 * objects exist afterwards. The loaders are reached as shared instances, and settle() is the
 * common way to wait until both the full and the small one are idle.
 */
#include "flow/loading/LevelLoader.h"
#include "flow/loading/Loader.h"
#include "support/SceneTest.h"
#include "world/streaming/ChunkComponents.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class LoadingTest : public SceneTest {
protected:
    static bool isLoaded(std::string_view scene) { return Use<Scenes>().IsLoaded(scene); }
    void settle()
    {
        // The short run gives requested work time to begin, since a loader that has not started
        // yet would look idle. A failed ASSERT_TRUE leaves just this function; the calling test
        // goes on.
        RunFor(0.3f);
        ASSERT_TRUE(RunUntil([] { return !FullLoader::Instance().IsBusy() && !SmallLoader::Instance().IsBusy(); }));
    }
};

TEST_F(LoadingTest, ActionsRunInOrderOnceTheScreenIsUpAndItGoesHalfASecondAfterTheLast)
{
    FullLoader& loader = FullLoader::Instance();
    std::vector<std::string> events;
    loader.OnAnimatorStateChanged.Subscribe(nullptr, [&](bool shown) { events.push_back(shown ? "show" : "hide"); });
    loader.OnFinishedLoading.Subscribe(nullptr, [&] { events.push_back("gone"); });
    // This action does not report its end, so it holds the screen up until the test does so for
    // it. Both actions have a null owner, and StoppedLoading(nullptr) is called once for each.
    loader.PerformLoading(nullptr, [&](ILoader&) { events.push_back("slow"); });
    loader.PerformLoading(nullptr, [&](ILoader& given) {
        events.push_back("quick");
        given.StoppedLoading(nullptr);
    });

    // The screen is announced first, and after 0.45 seconds the actions are still waiting for it.
    RunFor(0.45f);
    EXPECT_THAT(events, ElementsAre("show"));
    RunFor(5);
    EXPECT_THAT(events, ElementsAre("show", "slow", "quick"));
    loader.StoppedLoading(nullptr);
    // 0.45 seconds after the last stop nothing has happened yet; at 0.75 the half second is over,
    // and the screen has hidden and gone.
    RunFor(0.45f);
    EXPECT_EQ(events.size(), 3u);
    RunFor(0.3f);
    EXPECT_THAT(events, ElementsAre("show", "slow", "quick", "hide", "gone"));
}

TEST_F(LoadingTest, AnActionCountsAsStoppedOnceWhenItsOwnerEndsBeforeItHasReported)
{
    FullLoader& loader = FullLoader::Instance();
    // Four owners end at different points: before the action runs, after it ran without a report,
    // after it reported, and last of all. If the end of "Done" were counted on top of its report,
    // the loader would already be idle while "Last" is still loading.
    Object &early = CreateObject("Early"), &busy = CreateObject("Busy"), &done = CreateObject("Done");
    Object& last = CreateObject("Last");
    loader.PerformLoading(&early, [](ILoader&) { ADD_FAILURE() << "its owner is gone"; });
    loader.PerformLoading(&busy, [](ILoader&) {});
    loader.PerformLoading(&done, [&](ILoader& given) { given.StoppedLoading(&done); });
    loader.PerformLoading(&last, [](ILoader&) {});
    Destroy(early);
    RunFor(1);
    Destroy(busy);
    Destroy(done);
    RunFor(2);
    EXPECT_TRUE(loader.IsBusy());
    Destroy(last);
    RunFor(1);
    EXPECT_FALSE(loader.IsBusy());
}

TEST_F(LoadingTest, ASceneLoadsOnceAndAFailedOneMayBeTriedAgain)
{
    DefineFile("scenes/Annex.lua", "return { Object 'Annex' { MZ8Tile {} } }");
    int loads = 0;
    Use<Scenes>().Loaded.Subscribe(nullptr, [&] { ++loads; });
    // The second request for "Annex" must not load it again, and "Late" has no file yet, so one
    // load and one error are expected.
    for (const char* name : {"Annex", "Annex", "Late"})
        LevelLoader::Instance().loadLevelAdditive(name);
    settle();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(log.TakeErrors("Late"), 1);

    DefineFile("scenes/Late.lua", "return {}");
    // The failure must not be remembered: now that the file exists, the same name loads. This load
    // is not additive, so it also removes "Annex", which may then be loaded afresh.
    LevelLoader::Instance().loadLevel("Late");
    settle();
    EXPECT_TRUE(isLoaded("Late"));
    EXPECT_FALSE(isLoaded("Annex"));
    LevelLoader::Instance().loadLevelAdditive("Annex");
    settle();
    EXPECT_TRUE(isLoaded("Annex"));
}

TEST_F(LoadingTest, TheSecondRideIsNeverABlacklistedOne)
{
    // The choice may depend on the seed, so several are tried. With "a" and "c" blacklisted "b" is
    // the one candidate left, and the second loader, which knows just "a", has nothing to load.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Restart(seed);
        // The object takes its name from the argument given to the scene, so FindObject() can tell
        // which ride was loaded.
        DefineFile("scenes/Next/any.lua", "return { Object(...) {} }");
        Load(R"(
            local function spec(id) return { sceneName = "Next/" .. id, id = id } end
            return { Object "Ground" {
                SecondRideBlacklist { _blacklistedIds = { "a", "c" } },
                LoadSecondRide { secondRideSpecs = { spec "a", spec "b", spec "c" } },
                LoadSecondRide { secondRideSpecs = { spec "a" } },
            } })");
        settle();
        EXPECT_TRUE(FindObject("b") && !FindObject("a") && !FindObject("c")) << "seed " << seed;
    }
}

TEST_F(LoadingTest, AStreamedPartRaisesTheSmallLoaderUnlessTheFullOneIsForced)
{
    for (const bool forced : {false, true}) {
        Restart();
        DefineFile("scenes/Part.lua", "return { Object 'Stall' {} }");
        Load(R"(
            local proxy = Object "Proxy" {}
            return { Object "Chunk" { Sector { bounds = { size = { 9, 9, 9 } } }, StreamingChunk { scene = "Part" },
                ProxyObjectLoader { proxyObject = proxy }, StreamingLoadScreenManager {}, proxy } })");
        // Has to be set before the streaming begins, as it decides which loader shows. It holds
        // for one load: after settle() the flag is down again.
        SmallLoaderIntermediate::Instance().SetForcedFullScreen(forced);
        Step();
        EXPECT_TRUE(Get("Proxy").IsActive());

        // Adding this component is what sets the streaming off; until then the proxy stands in for
        // the part.
        Get("Chunk").Add<LoadSubChunks>();
        Step(2);
        EXPECT_EQ(FullLoader::Instance().IsBusy(), forced);
        EXPECT_EQ(SmallLoader::Instance().IsBusy(), !forced);
        settle();
        EXPECT_TRUE(FindObject("Stall"));
        EXPECT_FALSE(Get("Proxy").IsActive());
        EXPECT_FALSE(SmallLoaderIntermediate::Instance().ForcedFullScreen());

        // Disabling the group brings the proxy back.
        Get<GroupLoader>().SetEnabled(false);
        settle();
        EXPECT_TRUE(Get("Proxy").IsActive());
    }
}

TEST_F(LoadingTest, TheTileLoaderNamesTheTileThatItEntersAndIsNeverWaitedFor)
{
    Load(R"(return { Object "Scout" { StreamingMember {}, MZ8_TileLoader {} },
        Object "North tile" { position = { 0, 0, 50 }, Sector { bounds = { size = { 9, 9, 9 } } }, MZ8Tile {} } })");
    Step();
    // The scout starts 50 units from the tile and is moved to its middle, so the message is logged
    // on entering.
    Get("Scout").GetTransform().SetPosition({0, 0, 50});
    Step();
    EXPECT_EQ(log.TakeInfos("North tile"), 1);
    EXPECT_TRUE(Get<MZ8_TileLoader>().HasLoaded());
}

} // namespace
