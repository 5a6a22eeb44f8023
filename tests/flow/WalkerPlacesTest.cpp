/*
 * Checks where a walker stands: at the start, after a teleport and on the map. loadWalker()
 * defines two rides and a walker whose last position is saved and applied, with room for extra Lua
 * objects such as a button or a map. Restarting between two calls makes one walker's end the next
 * one's beginning. The reference it returns belongs to the current world and has to be fetched
 * anew after Restart().
 */
#include "engine/ui/controls/ScrollView.h"
#include "flow/ingame/FairgroundMap.h"
#include "foundation/persistence/ExtendedPrefs.h"
#include "foundation/persistence/SaveFactory.h"
#include "interface/hud/tabs/TabItem.h"
#include "support/SceneTest.h"

using namespace engine;
using VLM::Pelmo::SaveFactory::SaveFile;

namespace {

class WalkerPlacesTest : public SceneTest {
protected:
    Transform& loadWalker(std::string_view others = {})
    {
        DefineFile("resources/rideMetaList.lua", R"(return RideMetaObjectList {
            RideMetaObject { rideName = "West", spawnPosition = { -30, 0, 0 }, spawnRotation = { 5, 270 } },
            RideMetaObject { rideName = "East", spawnPosition = { 30, 0, 0 }, spawnRotation = { 10, 90 } } })");
        Load(fmt::format(R"(
            local ui, camera = require "kit.ui", Camera {{}}
            return {{ Object "Walker" {{ position = {{ 0, 0, -9 }}, NavMeshPlayerMovement {{ cam = camera }},
                SaveAndApplyLastPlayerPosition {{}}, Object "Head" {{ camera, MZ8Player {{}} }} }}, {} }})",
                         others));
        // A few frames let the walker take its starting pose before a test reads or changes it.
        Step(4);
        return Get("Walker").GetTransform();
    }
};

TEST_F(WalkerPlacesTest, TheNextWalkerBeginsAtTheRideNearestToWhereTheLastOneEnded)
{
    // From here East is about 56 units away and West about 60, so the next walker starts at East,
    // exactly on its spawn point.
    loadWalker().SetPosition({4, 0, 50});
    Restart();
    const Transform& walker = loadWalker();
    EXPECT_EQ(walker.Position(), Vector3(30, 0, 0));
    // The two spawn angles are split: the turn of 90 goes to the walker's body, the tilt of 10 to
    // the head.
    EXPECT_NEAR(walker.EulerAngles().y, 90, 0.01);
    EXPECT_NEAR(Get("Head").GetTransform().LocalEulerAngles().x, 10, 0.01);
}

TEST_F(WalkerPlacesTest, AStoredPoseThatIsDamagedOrAtTheOriginCountsAsNone)
{
    // Half a unit from the origin on both axes still counts as the origin. The empty entry stores
    // text that is no vector at all.
    for (const std::optional<float> x : {std::optional(0.5f), {Infinity}, {std::nanf("")}, {}}) {
        Restart();
        if (x)
            ExtendedPrefs(SaveFile()).SetVector3("positionForNextStart", {*x, 0, 0.5f});
        else
            SaveFile().SetString("positionForNextStart", "?");
        // Neither a stored place nor a ride is used, so the walker stays where the scene put it.
        EXPECT_EQ(loadWalker().Position(), Vector3(0, 0, -9));
        log.TakeErrors("positionForNextStart");
    }
}

TEST_F(WalkerPlacesTest, ABakedButtonTeleportsToItsRide)
{
    const Transform& walker = loadWalker(R"(ui.canvas { RideTeleporter {}, ui.box { RideButtonBaker {
        rideObject = RideMetaObject { rideName = "North", spawnPosition = { 0, 0, 40 } },
        buttonTemplate = Template(ui.button "Go" { text = "", RideButtonGenerator {} }) } } })");
    // The baked object takes its name from the ride. The walker has not moved after 0.9 seconds
    // and has arrived by 1.4.
    Get<ui::Button>("North Button/Go").OnClick.Raise();
    RunFor(0.9f);
    EXPECT_EQ(walker.Position().z, -9);
    RunFor(0.5f);
    EXPECT_EQ(walker.Position().z, 40);
}

TEST_F(WalkerPlacesTest, TheMapScrollsToTheArrowWhenItsTabOpens)
{
    Transform& walker = loadWalker(R"(ui.canvas { ui.box "View" { size = { 200, 400 }, TabItem {},
        ScrollView { content = "Map", horizontal = true },
        ui.box "Map" { at = "BottomLeft", size = 400, ui.box "Arrow" { size = 10 },
            LevelToMapLocation { tileSize = 100, gridWidth = 2, offset = { -100, -100 } },
            PlayerMapLocation { parentTab = "..", viewPort = "..", playerIcon = "Arrow" } } } })");
    walker.SetPose({25, 0, -40}, Quaternion::Euler({0, 60, 0}));
    Get<TabItem>().Open();
    // Moved away after the tab has opened: the arrow must keep the place it had on opening, as the
    // origin would give (200, 200).
    walker.SetPosition({0, 0, 0});
    Step(2);

    // Two tiles of 100 units fill 400 pixels, so a unit is 2 pixels: (25 + 100) * 2 = 250 and (-40
    // + 100) * 2 = 120.
    EXPECT_EQ(Get<ui::Rect>("Arrow").LocalPosition(), Vector2(250, 120));
    EXPECT_NEAR(Get("Arrow").GetTransform().EulerAngles().z, 120, 0.01);
    // Centring the arrow in a view 200 wide puts the left edge at 150, out of 200 that can be
    // scrolled, hence 0.75.
    EXPECT_NEAR(Get<ui::ScrollView>().NormalizedPosition().x, (250 - 100) / 200.0f, 1e-4);
    // The map is exactly as high as the view, so there is no vertical distance to divide by.
    EXPECT_TRUE(std::isfinite(Get<ui::Rect>("Map").LocalPosition().y));
}

} // namespace
