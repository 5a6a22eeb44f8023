/*
 * Drives the sidebar tabs on small canvases written as Lua text and checks which tab is open, how
 * far it has faded or grown, and which controller owns it. The fixture wraps the items in a canvas
 * and fetches a tab by its object's name. Scene time advances through Step and RunFor, so a test
 * can look just before and just after a fade or delay ends.
 */
#include "interface/hud/tabs/SidebarTabItem.h"
#include "interface/hud/tabs/TabCompanions.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class TabsTest : public SceneTest {
protected:
    void LoadCanvas(std::string_view items)
    {
        // Doubled braces reach Lua as single ones; the items go in as an argument, so their own
        // braces need no escaping.
        Load(fmt::format("local ui = require 'kit.ui' return {{ ui.canvas {{ {} }} }}", items));
        Step();
    }
    TabItem& Tab(std::string_view name) { return Get<TabItem>(name); }
};

TEST_F(TabsTest, TheHistoryLeadsBackAndTogglingLeavesItAlone)
{
    LoadCanvas("TabController {}, ui.box 'A' { TabItem {} }, ui.box 'B' { TabItem {} }");
    auto& tabs = Get<TabController>();
    for (const char* name : {"A", "B", "A", "A"})
        tabs.OpenTab(Tab(name));

    // The second A in a row must not count as a step, or going back would land on A instead of B.
    tabs.GoToLastTab();
    EXPECT_TRUE(Tab("B").IsOpened() && !Tab("A").IsOpened());

    tabs.ToogleTab(Tab("B"));
    EXPECT_FALSE(Tab("B").IsOpened() || Tab("A").IsOpened());
    EXPECT_EQ(tabs.GetLastTab(), &Tab("B"));

    tabs.GoToLastTab();
    tabs.GoToLastTab();
    EXPECT_TRUE(Tab("A").IsOpened());
}

TEST_F(TabsTest, ATabBelongsToItsNearestController)
{
    LoadCanvas(R"(ui.box 'Outer' { TabController {},
        ui.box 'Page' { TabItem {}, TabController {}, ui.box 'Sub' { SubTabItem {}, active = false } } },
        ui.box 'Deep' { SubTabController {}, ui.box { TabController {}, TabItem {}, ui.box 'Far' { SubTabItem {} } } })");

    // Page carries both a tab and a controller: its tab goes to Outer, not to the controller
    // beside it. Sub is registered although its object is inactive. Far passes over the plain
    // controller nearer to it and joins the SubTabController on Deep.
    EXPECT_EQ(Get<TabController>("Outer").Tabs(), Refs<TabItem>{Tab("Page")});
    EXPECT_EQ(Get<TabController>("Page").Tabs(), Refs<TabItem>{Tab("Sub")});
    EXPECT_EQ(Get<TabController>("Deep").Tabs(), Refs<TabItem>{Tab("Far")});
}

TEST_F(TabsTest, AFadingTabTakesThePointerOnlyWhileItIsFullyThere)
{
    LoadCanvas("ui.box 'A' { TabItem {}, CanvasGroup { alpha = 0, blocksPointer = false }, ui.box {}, ui.box {} }");
    const auto& group = Get<ui::CanvasGroup>();

    Tab("A").Open();
    RunFor(0.2f);
    EXPECT_FALSE(group.BlocksPointer());
    RunFor(0.1f);
    EXPECT_TRUE(group.BlocksPointer() && group.Alpha() == 1);

    // Opening and closing again within a few frames must leave the last call in force, with no
    // earlier fade finishing later.
    Tab("A").Close();
    Tab("A").Open();
    Step(2);
    Tab("A").Close();
    RunFor(0.5f);
    EXPECT_TRUE(!group.BlocksPointer() && group.Alpha() == 0);
}

TEST_F(TabsTest, ASidebarTabGrowsBeforeItOpensAndReopeningStopsItsClosing)
{
    LoadCanvas(R"(ui.box 'A' { minHeight = 40, SidebarTabItem { buttonToMove = 'Button', buttonLayoutElement = '../A' },
        ui.box 'Button' { Animator { graph = AnimationGraph {
            triggers = { 'openbutton', 'closebutton' }, start = 'Idle', states = { Idle = {} } } } },
        ui.box { height = 200 } })");
    auto& tab = Get<SidebarTabItem>();

    tab.Open();
    RunFor(0.4f);
    // At 0.4 s the height has gone from 40 to the 200 of the content, yet the tab counts as opened
    // only by 0.6 s.
    EXPECT_EQ(tab.LayoutElementMinHeight(), 200);
    EXPECT_FALSE(tab.IsOpened());
    RunFor(0.2f);
    EXPECT_TRUE(tab.IsOpened());

    tab.Close();
    RunFor(0.3f);
    tab.Open();
    RunFor(1);
    // The graph has no transitions to use up a trigger, so it can still be read after the run.
    // Here the interrupted closing must not have fired it.
    EXPECT_FALSE(Get<Animator>().GetBool("openbutton"));

    tab.Close();
    RunFor(1);
    EXPECT_EQ(tab.LayoutElementMinHeight(), 40);
    EXPECT_TRUE(Get<Animator>().GetBool("openbutton"));
}

TEST_F(TabsTest, AClosedTabCollapsesAtOnceAndLosesItsObjectOnlyAfterTheDelay)
{
    LoadCanvas(R"(ui.box 'A' { minHeight = 80, TabItem {}, TabItemCloseHeightZero {}, ui.box 'Body' {},
        DeactivateObjectWhenTabIsClosed { tabItem = '../A', objectToDeactivate = 'Body', delay = 1 } })");

    Tab("A").Close();
    EXPECT_EQ(Get<ui::LayoutElement>().MinHeight(), 0);
    RunFor(0.8f);
    Tab("A").Open();
    EXPECT_EQ(Get<ui::LayoutElement>().MinHeight(), 80);
    // This ends 1.8 s after the first Close, well past the delay of 1, so a countdown that
    // survived reopening would have switched Body off.
    RunFor(1);
    EXPECT_TRUE(Get("Body").IsActive());

    Tab("A").Close();
    RunFor(1.1f);
    EXPECT_FALSE(Get("Body").IsActive());
}

} // namespace
