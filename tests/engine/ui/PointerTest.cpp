/*
 * Plays a person's pointer against interfaces written in Lua and checks who receives the press,
 * the release and the click. A test builds its widgets with show(), ties their events to words
 * with listen(), moves the pointer through game, and compares the words from takeHeard() in order.
 * Other tests look at the state that the input layer and the selection keep between press and
 * release, or at the driver's own reasons for calling a widget unreachable.
 */
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/DeveloperOverlay.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class PointerTest : public InterfaceTest {};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnAnOperableButton)
{
    show(R"(ui.box "Group" { CanvasGroup {}, ui.button "Go" { at = "Center", text = "Go", icon = "play" } })");
    listen(get<ui::Button>("Go").OnClick, "click");

    // The icon is a child of the button, so a press on it has to count for the button.
    game->Click("Go/Icon");
    EXPECT_THAT(takeHeard(), ElementsAre("click"));

    // Three ways to miss: press on the button and release 200 pixels away, press elsewhere and
    // release in the middle of the screen, and a full click while the surrounding group is not
    // interactable.
    game->DragBy("Go", {0, 200});
    game->Drag({10, 10}, {640, 360});
    get<ui::CanvasGroup>("Group").SetInteractable(false);
    game->Click("Go");
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(PointerTest, TheInputLayerLearnsWhatTheInterfaceTook)
{
    show(R"(ui.panel { at = "Center", padding = 50, ui.button "Go" { text = "Go" } })");
    const Input& input = Use<Input>();

    game->HoldOn("Go");
    EXPECT_EQ(Use<ui::Selection>().Current(), FindObject("Go"));
    // The press began on the button, so it stays taken after the pointer has left the interface.
    // The two flags are independent: one remembers where the press started, the other follows the
    // pointer.
    game->MovePointer({10, 10});
    EXPECT_TRUE(input.IsPressTaken());
    EXPECT_FALSE(input.IsPointerOverInterface());
    game->ReleasePointer();

    // The reverse case: a press on empty ground clears the selection and is not taken. While it is
    // held, the button under the pointer stays Normal, and it turns Hovered once the pointer is
    // released.
    game->HoldPointer({10, 10});
    EXPECT_EQ(Use<ui::Selection>().Current(), nullptr);
    game->PointAt("Go");
    EXPECT_FALSE(input.IsPressTaken());
    EXPECT_TRUE(input.IsPointerOverInterface());
    EXPECT_EQ(get<ui::Button>("Go").State(), ui::ControlState::Normal);
    game->ReleasePointer();
    EXPECT_EQ(get<ui::Button>("Go").State(), ui::ControlState::Hovered);
}

TEST_F(PointerTest, AHeldButtonIsReleasedOnceWhateverBecomesOfIt)
{
    show(R"(ui.button "Horn" { at = "Center", icon = "horn", PointerRelay {} })");
    ui::PointerRelay& relay = get<ui::PointerRelay>("Horn");
    listen(relay.OnEnter, "enter");
    listen(relay.OnExit, "exit");
    listen(relay.OnDown, "down");
    listen(relay.OnUp, "up");

    // The pointer leaves before it lets go, so "exit" comes ahead of "up".
    game->DragBy("Horn", {200, 0});
    EXPECT_THAT(takeHeard(), ElementsAre("enter", "down", "exit", "up"));

    game->HoldOn("Horn");
    // Destroying the held object itself brings "up" and then "exit". The release that follows must
    // not add a second "up".
    DestroyNow(relay.GetObject());
    game->ReleasePointer();
    EXPECT_THAT(takeHeard(), ElementsAre("enter", "down", "up", "exit"));
}

TEST_F(PointerTest, WhatAPersonCannotReachTheDriverCannotEither)
{
    // Refuses every point, so whatever carries it lets the pointer through. Adding it to the lid
    // at the end makes the covered button reachable.
    struct Hole : Component, ui::IHitFilter {
        bool IsHit(Vector2) const override { return false; }
    };
    show(R"(
        ui.canvas { sortOrder = 1, ui.image "Lid" { at = "Left", size = 100 } },
        ui.button "Covered" { at = "Left" },
        ui.button "Outside" { at = "Right", offset = { 30, 0 } },
        ui.box { CanvasGroup { alpha = 0 }, ui.button "Faded" { at = "Top" } },
        ui.box { CanvasGroup { blocksPointer = false }, ui.button "Ghost" { at = "Bottom" } },
        ui.box { size = 50, Mask {}, ui.button "Masked" { at = "Center", offset = { 80, 0 } } },
        ui.button "Inactive" { active = false },
        ui.box "Left" { ui.button "Twin" { at = "TopLeft" } }, ui.button "Twin" { at = "TopRight" })");

    for (const auto& [name, reason] : {std::pair("Covered", "covered by Canvas/Canvas/Lid"),
                                       {"Outside", "off the screen"},
                                       {"Faded", "hidden"},
                                       {"Ghost", "through"},
                                       {"Masked", "hidden"},
                                       {"Inactive", "nothing active"},
                                       {"Twin", "both"}})
        EXPECT_THAT(game->CanReach(name).message(), HasSubstr(reason)) << name;
    // The bare name fits two buttons and is refused as ambiguous; a path through the parent
    // settles which one is meant.
    EXPECT_TRUE(game->CanReach("Canvas/Left/Twin"));

    FindObject("Lid")->Add<Hole>();
    EXPECT_TRUE(game->CanReach("Covered"));
}

TEST_F(PointerTest, AnOverlayButtonLiesOnTopOfTheCanvases)
{
    struct Tool : Component {
        // The overlay button is requested anew in each frame and its result is added to the count,
        // so it exists just as long as this component runs.
        void OnFrame() override { clicks += Use<ui::DeveloperOverlay>().Button({0, 0, 100, 20}, "Reset"); }
        int clicks = 0;
    };
    show(R"(ui.button "Below" { at = "TopLeft", size = 200 })");
    listen(get<ui::Button>("Below").OnClick, "click");
    Tool& tool = CreateObject("Tool").Add<Tool>();
    // One frame has to pass before the click, or the overlay button would not have been drawn yet.
    game->Step();

    game->Click("Reset");
    EXPECT_EQ(tool.clicks, 1);
    EXPECT_THAT(takeHeard(), IsEmpty());

    // With the tool disabled its button is gone, and a click in the same corner reaches the canvas
    // button below. Pointer heights grow upwards here, so 710 is near the top edge.
    tool.SetEnabled(false);
    game->ClickAt({50, 710});
    EXPECT_THAT(takeHeard(), ElementsAre("click"));
}

} // namespace
