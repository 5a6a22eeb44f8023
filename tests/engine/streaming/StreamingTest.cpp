/*
 * Moves a walker between two plots and checks when their scenes load and unload, what becomes of a
 * load that is no longer wanted, and how loaders share a chunk. Time passes only where a test runs
 * frames, so a test can stop in the middle of a load. The last test is apart from this and opens
 * the local content as expansion files.
 */
#include "engine/navigation/Navigation.h"
#include "engine/streaming/ExpansionFiles.h"
#include "engine/streaming/Loaders.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

/// Two plots, 20 m wide, around x = 0 and x = 100. The western one is paved.
struct Streaming : SceneTest {
    Streaming()
    {
        // The 2000 children spread a load over several frames, which the tests of progress and of
        // abandoned loads need. The root is called "In" plus the scene's name, so finding "InWest"
        // means that West is loaded.
        for (const std::string name : {"West", "East"})
            DefineFile("scenes/" + name + ".lua",
                       "local o = Object 'In" + name + "' {" +
                           (name == "West" ? "NavSurface { size = { 20, 0.2, 20 } }" : "") +
                           R"(} for i = 1, 2000 do o:add(Object { Spinner { degreesPerSecond = 1 } }) end return o)");
        // The plots reach from -10 to 10 and from 90 to 110. With a radius of 30 and a margin of
        // 10, East loads from x = 60 and West is kept up to x = 50. At 45 West stays and East is
        // not wanted yet; at 55 neither is wanted; at 61 only East is.
        Load(R"(local function plot(name, x) return Object(name) { position = { x, 0, 0 },
                    Sector { bounds = { size = 20 } }, StreamingChunk { scene = name } } end
                return { plot("West", 0), plot("East", 100),
                         Object "Walker" { StreamingMember {}, RegionLoader { radius = 30, margin = 10 } },
                         Object "Group" { GroupLoader { enabled = false, sectors = { "/West", "/East" } } } })");
    }

    void WalkTo(float x, float seconds = 1)
    {
        Get<Transform>("Walker").SetPosition({x, 0, 0});
        RunFor(seconds);
    }
};

} // namespace

TEST_F(Streaming, ChunksFollowTheWalkerWithAMarginAndReportTheirProgress)
{
    StreamingChunk& east = Get<StreamingChunk>("East");
    std::string states;
    east.StateChanged.Subscribe(nullptr,
                                [&](StreamingChunk&, ChunkState state) { (states += EnumName(state)) += " "; });
    WalkTo(0);
    EXPECT_TRUE(FindObject("InWest") && !FindObject("InEast"));
    EXPECT_EQ(Get<StreamingMember>().Sectors().at(0)->Name(), "West");
    WalkTo(45);
    EXPECT_TRUE(FindObject("InWest"));
    // The walker stands in neither plot here, although West is still loaded.
    EXPECT_TRUE(Get<StreamingMember>().Sectors().empty());

    WalkTo(61, 0);
    std::set<float> progress;
    // The set keeps each distinct progress value once, and the wait ends when 1 is reached. More
    // than four values show that progress moves in steps.
    ASSERT_TRUE(RunUntil([&] { return *progress.insert(east.LoadProgress()).first == 1; }));
    EXPECT_GT(progress.size(), 4u);
    EXPECT_TRUE(FindObject("InEast") && !FindObject("InWest"));
    EXPECT_FALSE(east.GetSector().IsFrozen());
    WalkTo(0);
    EXPECT_EQ(states, "Loading Loaded Unloading Unloaded ");
}

TEST_F(Streaming, ALoadThatNobodyWantsAnyMoreNeverArrives)
{
    WalkTo(61, 3 * FrameTime);
    ASSERT_EQ(Get<StreamingChunk>("East").State(), ChunkState::Loading);
    // The expectation sits in the handler, so it fails at the moment East arrives.
    Use<Scenes>().Loaded.Subscribe(nullptr, [](const Scene& scene) { EXPECT_NE(scene.Name(), "East"); });
    WalkTo(0);
    WalkTo(61, 3 * FrameTime);
    Use<Scenes>().UnloadNow("Test1");
    RunFor(1);
    EXPECT_FALSE(Use<Scenes>().IsBusy() || FindObject("InWest"));
}

TEST_F(Streaming, AGroupLoadsAndUnloadsAsOneButLeavesWhatOthersHold)
{
    GroupLoader& group = Get<GroupLoader>();
    group.SetEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return group.HasLoaded(); }));
    EXPECT_TRUE(FindObject("InWest") && FindObject("InEast"));
    group.SetEnabled(false);
    RunFor(1);
    // The walker has not moved from West, so its own loader still holds that chunk after the group
    // lets go.
    EXPECT_TRUE(FindObject("InWest") && !FindObject("InEast"));
}

TEST_F(Streaming, AChunkThatNobodyWantsStaysWholeUntilItsGoingIsReadiedAndThenLeavesTheMeshAtOnce)
{
    StreamingChunk& west = Get<StreamingChunk>("West");
    WalkTo(0);
    ASSERT_TRUE(west.IsLoaded() && Use<Navigation>().Sample({0, 0.1f, 0}, 1));
    Get<Transform>("Walker").SetPosition({55, 0, 0});
    int framesStayed = 0;
    // Counts the frames in which West still reports itself loaded although no loader wants it.
    for (; west.IsLoaded(); ++framesStayed)
        Step();
    EXPECT_GT(framesStayed, 2) << "a tile a frame";
    ASSERT_TRUE(RunUntil([&] { return west.IsUnloaded(); }));
    // No rebuild may be pending once the chunk is gone, and the point that was found before must
    // have left the mesh.
    EXPECT_FALSE(Use<Navigation>().IsBuilding());
    EXPECT_FALSE(Use<Navigation>().Sample({0, 0.1f, 0}, 1));
}

TEST_F(Streaming, TheLocalContentStandsInForTheExpansionFile)
{
    ExpansionFiles& source = Use<ExpansionFiles>();
    EXPECT_TRUE(source.Open(source.MainFile(source.Folder().value()).value()));
    EXPECT_FALSE(source.MainFile("/nowhere"));
    EXPECT_FALSE(source.Open("/nowhere/data"));
}
