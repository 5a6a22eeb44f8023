/*
 * Covers what happens between starting the game and the main menu: expansion data, intro, version
 * line and the objects that each device keeps. Every test restarts the world for each of its
 * cases, puts in place what that case needs, such as a file, a service or an operating system, and
 * only then loads a scene. That order matters, because the components act on what they find once
 * the scene runs. The result is read from loaded scenes, shown text or remaining objects.
 */
#include "engine/content/ContentFiles.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/LodGroup.h"
#include "engine/scene/Scenes.h"
#include "engine/streaming/ExpansionFiles.h"
#include "engine/ui/graphics/Text.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

using StartUpTest = SceneTest;

/// Its data comes once it has been asked for.
struct Store : ExpansionFiles {
    using Path = std::optional<std::filesystem::path>;

    // An empty path stands for a device without storage.
    Path Folder() const override { return hasStorage ? Path("data") : Path(); }
    // Empty until Fetch() has been called, so the start scene has to ask for the data before it
    // can open it.
    Path MainFile(const std::filesystem::path&) const override { return fetched ? Path("main") : Path(); }
    void Fetch() override { fetched = true; }
    Status Open(const std::filesystem::path&) override { return opens ? Status() : Fail("damaged"); }

    bool hasStorage = true;
    bool opens = true;
    bool fetched = false;
};

TEST_F(StartUpTest, TheGameGoesOnOnlyWithDataThatOpens)
{
    const struct {
        bool hasStorage, opens;
        std::string status;
    } cases[] = {
        {false, true, "Error: External storage is not available!"},
        {true, false, "Finished downloading! Please restart the app."},
        {true, true, ""},
    };
    for (const auto& [hasStorage, opens, status] : cases) {
        Restart();
        const auto store = std::make_shared<Store>();
        store->hasStorage = hasStorage;
        store->opens = opens;
        // Provided after Restart() and before "Start" loads, so that the scene meets this store
        // from its first frame.
        world->Provide<ExpansionFiles>(store);
        ASSERT_TRUE(Use<Scenes>().LoadNow("Start"));
        RunFor(1);
        // An empty status marks the one case in which the game may go on. In the others the menu
        // must stay unloaded and the text must give the reason.
        EXPECT_EQ(Use<Scenes>().IsLoaded("MainMenu Loader Mobile"), status.empty());
        if (!status.empty()) {
            EXPECT_EQ(Get<ui::Text>("Status").GetText(), status);
        }
    }
}

TEST_F(StartUpTest, AnIntroWithoutClipsEndsAtOnceAndKeysAfterItsEndDoNothing)
{
    // Played twice, so that a second start is held to the same result as the first.
    for (int start = 0; start < 2; ++start) {
        Restart();
        DefineFile("scenes/Next.lua", "return {}");
        Load(R"(local player = ClipPlayer {}
            return { Object "Intro" { Camera {}, player, MoviePlayer { videoPlayer = player, nextScene = "Next" } } })");
        // Counting begins after the intro itself has loaded. The player has no clips and moves on
        // at once; if the Space key also moved on, "Next" would load twice.
        int loads = 0;
        Use<Scenes>().Loaded.Subscribe(nullptr, [&] { ++loads; });
        Use<Input>().Post(KeyEvent{Key::Space, true});
        Step(5);
        EXPECT_EQ(loads, 1);
    }
}

TEST_F(StartUpTest, TheVersionLineShowsAtMostSixCharactersOfTheCommit)
{
    // A long commit is cut to six characters, and one shorter than that is shown whole.
    for (const auto& [commit, shown] : {std::pair("0123456789", "012345"), {"abc", "abc"}}) {
        Restart();
        DefineFile("_commit.txt", commit);
        Load("return { Object 'Line' { Rect {}, Text {}, VersionNumberDisplay {} } }");
        Step();
        EXPECT_EQ(Get<ui::Text>().GetText(), fmt::format("v{} [{}]", Platform::Version(), shown));
    }
}

TEST_F(StartUpTest, EachKindOfDeviceKeepsItsOwnObjects)
{
    // Each kept name ends in a space, the last one too, because the loop below appends one after
    // every child. Android loses one of the three detail levels together with the Tree_LOD0
    // object.
    const struct {
        OperatingSystem system;
        std::string kept;
        std::size_t levels;
    } cases[] = {
        {OperatingSystem::Linux, "None Mobile Switch AnythingButStandalone Tree_LOD0 ", 3},
        {OperatingSystem::Android, "None Standalone Switch AnythingButMobile NotOnLinux ", 2},
        {OperatingSystem::Console, "None Mobile Standalone AnythingButSwitch NotOnLinux Tree_LOD0 ", 3},
    };
    for (const auto& [system, expected, levels] : cases) {
        Restart();
        Use<Platform>().SetSystem(system);
        // Each object is named after the requirement under which it is destroyed, so what remains
        // can be read directly: on Linux "Standalone" goes, and so does "AnythingButMobile".
        // "Remover" is missing from all three results, while "NotOnLinux" goes on Linux alone.
        // Tree_LOD0 is inactive and has to be found all the same.
        Load(R"(
            local all = Object "All" { RemoveLOD0OnMobile { onWake = true },
                LodGroup { { screenHeight = 0.5 }, { screenHeight = 0.2 }, { screenHeight = 0.1 } } }
            for name in ("None Mobile Standalone Switch AnythingButMobile AnythingButStandalone AnythingButSwitch")
                :gmatch "%a+" do all:add(Object(name) { PlatformDependantDestroy { destroyRequirement = name } }) end
            all:add(Object "Remover" { RemoveObjectsOnPlatform { onLinux = true, destroyMyObject = true,
                objToDelete = { all:add(Object "NotOnLinux" {}) } } })
            all:add(Object "Tree_LOD0" { active = false, MeshRenderer { mesh = Sphere { radius = 1 }, material = Material {} } })
            return { all })");
        Step();
        std::string kept;
        for (const Transform* child : Get("All").GetTransform().Children())
            kept += child->Name() + " ";
        EXPECT_EQ(kept, expected);
        EXPECT_EQ(Get<LodGroup>().Levels().size(), levels);
    }
}

} // namespace
