/*
 * Checks the frame around the panels: the status bar and its tabs, the tutorial, the modes, the
 * chord that hides the display, the clock and slow motion. Tests click or hold controls by name,
 * let time run, and read what is shown. Several look twice, at once and after some frames, because
 * part of an effect is immediate and the rest follows. Where a clock is needed it comes from a
 * separate scene, loaded before or after the display.
 */
#include "customization/editing/CustomizationCommandHandler.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/persistence/SaveFactory.h"
#include "interface/DisplayTest.h"
#include "interface/hud/shell/GUIModeChooser.h"
#include "interface/hud/shell/StatusBarActivation.h"
#include "world/daytime/ITimeOfDayController.h"

using namespace engine;
using namespace rides;

namespace {

// Shows through a flag of the test whether the edit is in effect. The flag is held by reference
// and has to outlive the command.
struct Edit : VLM::Utility::Command::IUndoableCommand {
    explicit Edit(bool& inEffect) : inEffect(inEffect) {}
    void Execute() override { inEffect = true; }
    void Undo() override { inEffect = false; }

    bool& inEffect;
};

class ShellTest : public DisplayTest {
protected:
    // Waits 0.3 s after the click, so that tabs and arrows have moved before they are read.
    void Click(std::string_view name)
    {
        Get<ui::Button>(name).OnClick.Raise();
        RunFor(0.3f);
    }
    ITimeOfDayController& Clock() { return *FindLoaded<ITimeOfDayController>(); }
};

TEST_F(ShellTest, LeavingWithUnconfirmedEditsNeedsTheOperatorsConsent)
{
    LoadDisplay(true);
    Load("return { Object 'Edits' { CustomizationCommandHandler {} } }");
    // The ride is only in range here; activating the bar is what makes it the active one.
    ActiveRideRegistrar::Instance().SetRideInRange(&LoadRide("A", ""));
    auto& bar = Get<StatusBarActivation>();
    bar.activateStatusBar();
    bool edited = false;
    bool calledBack = false;
    FindLoaded<CustomizationCommandHandler>(Include::Inactive)->CommandQueue().Execute(std::make_unique<Edit>(edited));
    // The buttons stand as "Cancel Yes", so 0 refuses and 1 agrees.
    const auto leaveAndAnswer = [&](std::size_t button) {
        bar.deactivateStatusBar("Really?", [&] { calledBack = true; });
        Step();
        EXPECT_EQ(Texts("Dialog"), "Really? Cancel Yes");
        Get("Choices").FindAllInChildren<ui::Button>()[button]->OnClick.Raise();
    };

    // Refusing changes nothing: the bar stays, the edit stays, the ride stays active and the
    // callback is not called.
    leaveAndAnswer(0);
    EXPECT_TRUE(bar.State() && edited && !calledBack && ActiveRideRegistrar::Instance().ActiveRide());
    leaveAndAnswer(1);
    // Agreeing undoes the edit, calls back, closes the bar and leaves the ride. Each part of the
    // condition is one of these having failed.
    EXPECT_FALSE(bar.State() || edited || !calledBack || ActiveRideRegistrar::Instance().ActiveRide());
}

TEST_F(ShellTest, AnArrowMarksTheOpenTabOfTheStatusBar)
{
    LoadDisplay(true);
    const auto arrows = [&] {
        return std::pair(Get<Animator>("Clock/Arrow").CurrentState() == "ArrowOn",
                         Get<Animator>("Cameras/Arrow").CurrentState() == "ArrowOn");
    };

    Click("Buttons/Clock");
    EXPECT_EQ(arrows(), std::pair(true, false));
    Click("Ride/Cameras");
    EXPECT_EQ(arrows(), std::pair(false, true));
    // A click on the tab that is already open closes it.
    Click("Ride/Cameras");
    EXPECT_EQ(arrows(), std::pair(false, false));

    // Opened again, so that the bar is deactivated with a tab still open.
    Click("Ride/Cameras");
    Get<StatusBarActivation>().deactivateStatusBar();
    RunFor(0.3f);
    EXPECT_EQ(arrows(), std::pair(false, false));
    EXPECT_FALSE(Get<TabItem>("Cameras tab").IsOpened());
}

TEST_F(ShellTest, TheTutorialEndsByLeavingARideButNotByChangingIt)
{
    LoadDisplay(true);
    // Held as a `Ref`, which turns false once the object is destroyed and so can be tested after
    // the tutorial is gone.
    const Ref<Object> hint = Get("Cameras/Hint");
    EXPECT_TRUE(Get("Tutorial").IsActive() && !hint->IsActive());

    Enter(&LoadRide("A", ""));
    // Going straight from one ride to another must not count as leaving.
    Enter(&LoadRide("B", ""));
    EXPECT_TRUE(hint->IsActive());
    Click("Ride/Cameras");
    RunFor(1);
    EXPECT_EQ(hint->GetTransform().LocalScale().x, 0);
    // Following the hint shrinks it away, but the tutorial is not yet recorded as finished.
    EXPECT_FALSE(VLM::Pelmo::SaveFactory::SaveFile().HasKey("finished_tutorial"));

    Enter(nullptr);
    EXPECT_FALSE(hint || FindObject("Tutorial", Include::Inactive));
    // Starts again to show that the finished tutorial is remembered and not merely removed from
    // the scene.
    Restart();
    LoadDisplay(true);
    EXPECT_FALSE(FindObject("Tutorial", Include::Inactive));
}

TEST_F(ShellTest, AModeAnswersAtOnceAndItsObjectFollowsAFrameLater)
{
    LoadDisplay();
    EXPECT_FALSE(Get("Customizing").IsActive());

    Get<ui::Toggle>("Modes/Operate").SetOn(false);
    Get<ui::Toggle>("Modes/Customize").SetOn(true);
    // The new mode takes input in the same frame, though its object becomes active only on the
    // next step. The old mode likewise turns invisible first and inactive later.
    EXPECT_TRUE(Get<ui::CanvasGroup>("Customizing").IsInteractable() && !Get("Customizing").IsActive());
    EXPECT_EQ(Get<ui::CanvasGroup>("Sidebar").Alpha(), 0);
    Step();
    EXPECT_TRUE(Get("Customizing").IsActive() && !Get("Sidebar").IsActive());
}

TEST_F(ShellTest, OnlyTheWholeChordHidesTheDisplay)
{
    LoadDisplay();
    const auto& display = Get<ui::CanvasGroup>("Display");
    Press(Key::K);
    EXPECT_EQ(display.Alpha(), 1);

    // Control stays down through the whole loop. Together with it K and F each hide the display
    // and show it again, while K alone did nothing.
    Use<Input>().Post(KeyEvent{Key::LeftControl, true});
    for (const Key key : {Key::K, Key::F}) {
        Press(key);
        EXPECT_EQ(display.Alpha(), 0);
        Press(key);
        EXPECT_EQ(display.Alpha(), 1);
    }
}

TEST_F(ShellTest, TheTimePanelWaitsForAClockThatComesLate)
{
    LoadDisplay();
    RunFor(1.5f);
    // The clock arrives only now, long after the panel was loaded, and the panel still has to find
    // it.
    Load("return require 'scenes.Globals'");
    Step();
    Clock().ChangeTime(13.5f);
    RunFor(1);
    EXPECT_EQ(Get<ui::Slider>("Hour").Value(), 13.5f);

    // 0.09 of an hour is 5.4 minutes, shown as 05.
    Get<ui::Slider>("Hour").SetValue(8.09f);
    EXPECT_EQ(Texts("Buttons/Clock"), "08:05");
}

TEST_F(ShellTest, WhileTheClockRunsItsSliderSetsTheSpeed)
{
    Load("return require 'scenes.Globals'");
    LoadDisplay(true);
    auto& slider = Get<ui::Slider>("Hour");
    // Sets the clock to half past midnight while it stands still; from the switch below on, the
    // same slider sets the speed.
    slider.SetValue(0.5f);

    Get<ui::Toggle>("Automatic time").SetOn(true);
    EXPECT_EQ(Clock().CurrentHour(), 0);
    // At two hours a second, 1.1 s add 2.2 hours to 0.5, which makes 2.7, or about 02:42.
    slider.SetValue(2);
    RunFor(1.1f);
    EXPECT_EQ(Texts("Buttons/Clock").substr(0, 3), "02:");

    Get<ui::Toggle>("Automatic time").SetOn(false);
    EXPECT_EQ(slider.Value(), 2);
    // If switching off wrote the slider's 2 into the clock, the minutes would fall back to 0.
    EXPECT_GT(Clock().CurrentMinute(), 30);
}

TEST_F(ShellTest, TheRunningClockKeepsTheSpeedThatItsSliderShows)
{
    Load("return require 'scenes.Globals'");
    LoadDisplay(true);
    auto& slider = Get<ui::Slider>("Hour");
    auto& automatic = Get<ui::Toggle>("Automatic time");
    const struct {
        float hour, shownSpeed;
        // In 0.3 s a speed of 16 leads from 16 to 20.8. An hour of 0 would make a speed of 0, so
        // the slider shows 1 instead, and the clock reaches only 0.3.
        const char* clockAfter;
    } cases[] = {{16, 16, "20:"}, {0, 1, "00:"}};
    for (const auto& each : cases) {
        automatic.SetOn(false);
        slider.SetValue(each.hour);
        automatic.SetOn(true);
        EXPECT_EQ(slider.Value(), each.shownSpeed) << each.hour;
        RunFor(0.3f);
        EXPECT_EQ(Texts("Buttons/Clock").substr(0, 3), each.clockAfter) << each.hour;
        // Leaves another speed behind, so that the next case cannot pass on what this one set.
        slider.SetValue(30);
    }
}

TEST_F(ShellTest, TheGameIsSlowOnlyWhileTheButtonIsHeld)
{
    Load("return { Object 'Speed' { TimeFactorizing {} } }");
    LoadDisplay();
    auto& pointer = Get<ui::PointerRelay>("Slow motion");
    pointer.OnPointerDown({});
    // Each change of speed gets 1.1 s before the scale is read, and releasing the button has to
    // bring it back to exactly 1.
    RunFor(1.1f);
    EXPECT_EQ(Time::Scale(), 0.25f);
    pointer.OnPointerUp({});
    RunFor(1.1f);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
