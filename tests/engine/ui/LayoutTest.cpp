/*
 * Lays out small canvases and compares the resulting rectangles on the screen with sums worked out
 * by hand. show() loads the scene and runs one step so that the layout is done before the first
 * check. Later changes need another step or UpdateLayout() where parents or siblings must adapt.
 * Rectangles are given as left, bottom, width and height.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/graphics/Text.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class LayoutTest : public SceneTest {
protected:
    void show(std::string_view items)
    {
        Load(fmt::format("local ui = require 'kit.ui' return {{ ui.canvas {{ {} }} }}", items));
        Step();
    }

    void expectAt(std::string_view name, const Rectangle& expected)
    {
        const Rectangle actual = Get<ui::Rect>(name).ScreenBounds();
        // Adds the error of the position to that of the size, so a small shared tolerance covers
        // all four numbers.
        EXPECT_LT(Distance(actual.Min(), expected.Min()) + Distance(actual.Size(), expected.Size()), 0.01f)
            << fmt::format("{} is at {}, {}, {} by {}", name, actual.x, actual.y, actual.width, actual.height);
    }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndTheTransformActsAroundThePivot)
{
    show(
        R"(ui.box "Corner" { at = "TopRight", margin = 10, size = { 100, 50 },
                              ui.box "Inset" { margin = { 1, 2, 3, 4 } } },
            ui.box "Bar" { at = "Bottom", stretch = "width", height = 40, margin = 20 },
            ui.box "Turned" { at = "BottomLeft", offset = { 300, 300 }, size = { 100, 20 },
                              scale = 2, rotation = { 0, 0, 90 } })");
    // The corner lies at 1280 - 10 - 100 = 1170 and 720 - 10 - 50 = 660. The margins of the inset
    // run left, top, right, bottom: its width is 100 - 1 - 3 = 96, its height 50 - 2 - 4 = 44.
    expectAt("Corner", {1170, 660, 100, 50});
    expectAt("Inset", {1171, 664, 96, 44});
    expectAt("Bar", {20, 20, 1240, 40});
    // Scaling gives 200 by 40, and a quarter turn to the left about the lower left corner swings
    // the box to the left of x = 300.
    expectAt("Turned", {260, 300, 40, 200});

    // Twice as wide as the reference, and more than twice as high: the narrower side decides the scale.
    Use<Screen>().SetSize(2560, 1600);
    Step();
    // The scale is 2560 / 1280 = 2, not 1600 / 720, and it doubles the margin as well: 2560 - 20 -
    // 200 = 2340.
    expectAt("Corner", {2340, 1480, 200, 100});

    ui::Rect& inset = Get<ui::Rect>("Inset");
    inset.SetOffsetMax({0, -26});
    // The left and bottom margins stay, so the size is 100 - 1 = 99 by 50 - 4 - 26 = 20 units,
    // doubled on the screen.
    expectAt("Inset", {2342, 1488, 198, 40});
    inset.SetSize({10, 10});
    inset.SetScreenPosition({100, 100});
    // The position is that of the pivot in the middle, in screen pixels, while the size of 10 is
    // in canvas units and so covers 20 pixels.
    expectAt("Inset", {90, 90, 20, 20});
}

TEST_F(LayoutTest, ARowSharesSpareRoomByWeightAndShrinksTowardsTheMinimums)
{
    show(R"(ui.row "Row" { at = "BottomLeft", size = { 440, 60 }, padding = 10, spacing = 10,
        ui.box "Fixed" { size = { 100, 20 } },
        ui.box { width = 500, active = false },
        ui.box "Free" { ignoreLayout = true },
        ui.box "One" { preferredWidth = 100, minWidth = 60, growX = 1 },
        ui.box "Three" { preferredWidth = 100, growX = 3 } })");
    expectAt("Fixed", {10, 20, 100, 20});
    expectAt("Free", {0, 0, 440, 60});
    // Padding, two gaps and Fixed leave 300 of the 440. The preferred widths take 200, and the
    // spare 100 is shared 1 to 3, giving 125 and 175. The inactive box and the ignored one take
    // neither room nor a gap.
    expectAt("One", {120, 10, 125, 40});
    expectAt("Three", {255, 10, 175, 40});

    Get<ui::Rect>("Row").SetWidth(270);
    ui::UpdateLayout();
    // Now 130 remain for 200. One can give up 40 and Three 100, so each gives up half of that to
    // cover the missing 70.
    expectAt("One", {120, 10, 80, 40});
    expectAt("Three", {210, 10, 50, 40});
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTop)
{
    show(
        R"(ui.grid "Wrapping" { at = "BottomLeft", width = 130, cellSize = { 60, 20 }, spacing = 10,
                ui.box {}, ui.box "Second" {}, ui.box "Third" {} },
            ui.grid { at = "BottomLeft", width = 320, columns = 3, cellSize = { 0, 20 }, spacing = 10,
                ui.box {}, ui.box "Shared" {} })");
    // Two cells and a gap make 60 + 10 + 60 = 130, so the third box wraps into a second row and
    // the height becomes 20 + 10 + 20.
    expectAt("Wrapping", {0, 0, 130, 50});
    expectAt("Second", {70, 30, 60, 20});
    expectAt("Third", {0, 0, 60, 20});
    // A cell width of 0 shares the room among the columns, here (320 - 2 × 10) / 3 = 100, also
    // when a column stays empty.
    expectAt("Shared", {110, 0, 100, 20});
}

TEST_F(LayoutTest, APanelGrowsWithItsWrappedTextInTheSameFrame)
{
    show(
        R"(ui.column "Panel" { at = "TopLeft", limit = { 120, 0 }, padding = 10,
        ui.column { ui.label "Note" { text = "Go" } } })");
    ui::Text& note = Get<ui::Text>("Note");
    const float line = note.GetRect().Height();
    // The panel hangs from the top, so its lower edge is at 720 - (line + 20).
    expectAt("Panel", {0, 700 - line, note.PreferredWidth() + 20, line + 20});

    note.SetText("Restraints remain unlocked");
    // A single step has to carry the new height through both nested columns. The limit of 120 less
    // the padding leaves 100 for the text, which then takes three lines.
    Step();
    EXPECT_EQ(Get<ui::Rect>("Panel").Width(), 120);
    EXPECT_NEAR(Get<ui::Rect>("Panel").Height(), 3 * line + 20, 2);
}

TEST_F(LayoutTest, AScrollViewGrowsWithItsContentUpToThePanelsLimit)
{
    show(R"(ui.column "Panel" { at = "BottomLeft", width = 100, limit = { 0, 200 }, spacing = 0,
        ui.box "Head" { height = 30 }, ui.scroll "List" { ui.box "Rows" { height = 50 } } })");
    expectAt("List", {0, 0, 100, 50});

    Get<ui::Rect>("Rows").SetHeight(900);
    Step();
    expectAt("Head", {0, 170, 100, 30});
    // The head keeps its 30, so the list stops at 200 - 30 = 170 and the rest of its rows must be
    // scrolled.
    expectAt("List", {0, 0, 100, 170});
}

TEST_F(LayoutTest, TheKitNamesAMisspeltOption)
{
    for (const char* builder : {"button", "box", "panel", "slider", "label", "scroll"}) {
        // TryLoad hands back the failure as a status, and its message must contain the misspelt
        // word for each of the builders.
        const Status status = TryLoad(fmt::format("return {{ require('kit.ui').{} {{ hieght = 3 }} }}", builder));
        EXPECT_NE(status.Message().find("hieght"), std::string::npos) << builder << ": " << status.Message();
    }
}

} // namespace
