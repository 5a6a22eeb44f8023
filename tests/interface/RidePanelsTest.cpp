/*
 * Checks the panels that operate a ride: levers, switches, the restraint toggle, parking, cameras
 * and keys. Most tests load the display, enter a ride written in Lua, move a control, and compare
 * the control, the ride's input, the hint line and the number of commands. Others change the ride
 * itself and expect the control to follow without sending a command back. Later tests leave and
 * change rides to see that controls and keys go with them, and a few build older panels in scenes
 * of their own.
 */
#include "interface/DisplayTest.h"
#include "interface/hud/messages/TooltipAssigner.h"
#include "interface/panels/CameraControls.h"
#include "interface/panels/EngineControls.h"
#include "interface/panels/SceneBoundControls.h"
#include "interface/panels/ToggleControls.h"
#include "interface/panels/TriToggle.h"
#include "ride/security/RideSecurityManager.h"
#include "ride/values/ActivatableElementValueDecorator.h"
#include "world/cameras/FreeCamInput.h"

using namespace engine;
using namespace rides;

namespace {

// What the hint line shows for the "ride_has_to_be_parked" that the rides' constraints carry.
constexpr std::string_view Reason = "Park the ride first.";

class RidePanelsTest : public DisplayTest {
protected:
    // The display has to be there before the ride is entered, and the ride is always named "A",
    // which `Block` relies on.
    void Operate(std::string_view parts, bool fairground = false)
    {
        LoadDisplay(fairground);
        Enter(&LoadRide("A", parts));
    }

    // Reaches the constraint of ride "A" only; a second ride keeps its own.
    void Block(bool on) { Get<DebugRideConstraint>("A/Block").value = on; }
    // The display names a control's object after the element's type, while `Motor` looks for the
    // name given in the ride.
    ui::Slider& Lever(std::string_view type) { return *Get(type).FindInChildren<ui::Slider>(); }
    SimpleFloatValueProvider& Motor(std::string_view name) { return Get<SimpleFloatValueProvider>(name); }
    // Empty when no ride camera is found, as after leaving a ride.
    std::string ShownCamera() { return FindLoaded<RideCamera>() ? FindLoaded<RideCamera>()->Name() : ""; }
};

// The ride lists its motors as program, rotor, hub, main engine, and the levers come out the other
// way round. The hub's "Lift" gets no number and does not use one up, so the rotor is 2. The input
// without a specification gets no lever.
TEST_F(RidePanelsTest, LeversStandInTheOrderOfTheirTypesAndOnlyMotorsAreNumbered)
{
    Operate(R"(motor("p", { type = "PROGRAM", _usesDiscreteValue = true }, { maxValue = 4, _inputValue = 2 }),
        motor("r", { type = "ROTOR" }), motor("h", { type = "HUB" }), motor("m", { type = "MAIN_ENGINE" }),
        Object { SimpleFloatValueProvider {}, name = "without a specification" })");

    EXPECT_EQ(Texts("Levers"), "1 Drive Lift 2 Rotor 3 Pattern");
    EXPECT_TRUE(Lever("PROGRAM").HasWholeNumbers());
    // `LoadRide` starts motors turned off, so entering the ride has turned this one on, and it did
    // so without a command.
    EXPECT_TRUE(Get<ActivatableElementValueDecorator>("m").IsTurnedOn());
    EXPECT_EQ(commands, 0);
}

TEST_F(RidePanelsTest, ALeverCatchesAtZeroAndFollowsItsInputWithoutAnEcho)
{
    Operate(R"(motor("m", { type = "MAIN_ENGINE" }), motor("a", { type = "ARM" }, { minValue = -1 }))");
    const struct {
        const char *lever, *motor;
        float moved, sent;
    } cases[] = {{"MAIN_ENGINE", "m", 0.05f, 0.05f},
                 {"MAIN_ENGINE", "m", 0.04f, 0},
                 {"ARM", "a", -0.1f, -0.1f},
                 {"ARM", "a", -0.09f, 0}};
    for (const auto& each : cases) {
        commands = 0;
        Lever(each.lever).SetValue(each.moved);
        EXPECT_EQ(Motor(each.motor).InputValue(), each.sent) << each.moved;
        // The lever itself must jump to what was sent, and the correction must not count as a
        // second command.
        EXPECT_EQ(Lever(each.lever).Value(), each.sent) << each.moved;
        EXPECT_EQ(commands, 1) << each.moved;
    }

    commands = 0;
    // Here the ride's input moves first and the lever follows on the next step. A command at this
    // point would be the lever echoing a value that it was only told.
    Motor("a").SetInputValue(-0.4f);
    Step();
    EXPECT_EQ(Lever("ARM").Value(), -0.4f);
    EXPECT_EQ(commands, 0);
    const ui::Rect& fill = ui::RectOf(*Get("ARM").GetTransform().FindDescendant("Fill"));
    // The fill lies between the value and zero, not between the bottom and the value. On a range
    // of -1 to 1, -0.4 stands at (-0.4 + 1) / 2 = 0.3, and zero at 0.5.
    EXPECT_FLOAT_EQ(fill.AnchorMin().y, 0.3f);
    EXPECT_EQ(fill.AnchorMax().y, 0.5f);
}

TEST_F(RidePanelsTest, OnlyAnInputThatAnInterlockLimitsIsExplained)
{
    Operate(R"(motor("m", { type = "MAIN_ENGINE" }, { _inputValue = 1 }))");
    Block(true);
    // The constraint applies, but its maximum is 0 and the lever asks for no more than that, so
    // nothing is held back and there is nothing to explain.
    Lever("MAIN_ENGINE").SetValue(0);
    EXPECT_EQ(Hint(), "");

    Block(false);
    // Now the value is stopped by an engine that is turned off, not by the constraint, and that
    // gives no hint either.
    Get<ActivatableElementValueDecorator>().TurnOff();
    Lever("MAIN_ENGINE").SetValue(0.3f);
    EXPECT_EQ(Hint(), "");

    Block(true);
    Lever("MAIN_ENGINE").SetValue(0.6f);
    EXPECT_EQ(Hint(), Reason);
    // The limit works on the value behind the input, so the input keeps the 0.6 that the lever
    // asked for.
    EXPECT_EQ(Motor("m").InputValue(), 0.6f);
}

// The button writes 1 on press and 0 on release straight to the input, so the ride's command
// counter stays where it was.
TEST_F(RidePanelsTest, TheHoldButtonWorksItsInputPastTheRecorder)
{
    Operate(R"(motor("z", { type = "TMP_ZERO" }))");
    auto& pointer = Get<ui::PointerRelay>("TMP_ZERO");
    pointer.OnPointerDown({});
    EXPECT_EQ(Motor("z").InputValue(), 1);
    pointer.OnPointerUp({});
    EXPECT_EQ(Motor("z").InputValue(), 0);
    EXPECT_EQ(commands, 0);
}

// Each `TEST_P` runs twice, with `GetParam()` false for the plain display and true for the
// fairground.
class EitherDisplayTest : public RidePanelsTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(OnTheFairground, EitherDisplayTest, testing::Bool());

TEST_P(EitherDisplayTest, ARefusedSwitchSpringsBackOnceEvenWhenBothWaysAreRefused)
{
    Operate(R"(switch("s", "PODEST"), switch("r", "RESTRAINTS"))", GetParam());
    // A switch of this type gets no toggle named after it, in either display.
    EXPECT_FALSE(FindObject("RESTRAINTS"));
    Block(true);
    Get<ui::Toggle>("PODEST").SetOn(true);
    RunFor(0.2f);
    EXPECT_FALSE(Get<ui::Toggle>("PODEST").IsOn() || Get<SimpleBoolValueProvider>("s").InputValue());
    EXPECT_EQ(Hint(), Reason);
    // One command for the player's switch and one for the way back.
    EXPECT_EQ(commands, 2);

    // Both limits always apply and meet at 0.5: on gives min(1, 0.5) = 0.5, and off gives max(0,
    // 0.5) = 0.5. Neither way can be reached, so a toggle that answered every refusal by switching
    // back would go on for ever.
    Enter(&LoadRide("B", R"((function()
        local input = SimpleBoolValueProvider {}
        local stuck = DebugRideConstraint { value = true, descriptionText = "ride_has_to_be_parked" }
        local max = LimitMaxValueWhenConstraintApplies { input = input, constraint = stuck, maxValue = 0.5 }
        local min = LimitMinValueWhenConstraintApplies { input = max, constraint = stuck, minValue = 0.5 }
        return Object "Stuck" { input, stuck, max, min, DummyControlableRideElement { valueProvider = min },
            RideElementGUISpecification { type = "HUB" } }
    end)())"));
    commands = 0;
    Get<ui::Toggle>("HUB").SetOn(true);
    RunFor(0.5f);
    // Still one command out and one back, even after half a second of further frames.
    EXPECT_EQ(commands, 2);
}

TEST_P(EitherDisplayTest, TheEndOfParkingReachesOnlyThatRidesToggle)
{
    Operate("ParkingCoordinator {}", GetParam());
    Enter(&LoadRide("B", R"(ParkingCoordinator {}, Object "m" { SimpleFloatValueProvider {},
        PushValuesToZeroOnParking { input = "../m" }, DummyControlableRideElement {} })"));
    auto& toggle = Get<ui::Toggle>("PARK");
    // The two displays draw the toggle differently, so the image that changes while the ride parks
    // has another path in each.
    const auto& icon = Get<ui::Image>(GetParam() ? "PARK/Face/Selected" : "PARK/Face/Icon");

    toggle.SetOn(true);
    // Ride "A" has been left, but its coordinator is still loaded and can still raise events. The
    // toggle belongs to "B" by now and has to stay on.
    Get<ParkingCoordinator>("A").OnParkStopped.Raise();
    RunFor(0.45f);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_LT(icon.GetColor().a, 0.6f);

    // Ending the parking inside "B" is what may release the toggle, and its icon then returns to
    // full alpha.
    Get<AbstractParkableDecorator>().stopPark();
    EXPECT_TRUE(RunUntil([&] { return !toggle.IsOn(); }, 1));
    RunFor(0.4f);
    EXPECT_EQ(icon.GetColor().a, 1);
}

TEST_F(RidePanelsTest, OnTheFairgroundARideCanBeClosedToVisitors)
{
    Operate("", true);
    EXPECT_TRUE(Get<ui::Toggle>("OpenToPublic").IsOn());
    Get<ui::Toggle>("OpenToPublic").SetOn(false);
    EXPECT_FALSE(Get<Ride>().IsOpenToPublic());
}

// A first click asks for a change and leaves the toggle pending until the staff are done; a second
// click while pending forces it. If the ride refuses, the toggle must go back to what the
// restraints really are.
TEST_F(RidePanelsTest, TheRestraintToggleWaitsForTheStaffCanBeForcedAndNeverLiesAfterARefusal)
{
    using enum TriToggleState;
    Operate(R"(RideSecurityManager {}, SimpleWaitAutomatic { statusResponsbileFor = "Ride" },
        SimpleWaitAutomatic { statusResponsbileFor = "Standstill" }, Object "Bars" { DummyRestraintController {} },
        ConstrainedSecurityMechanism { securityMechanism = "Bars", openingConstraint = "Block" })");
    auto& toggle = Get<TriToggle>();
    auto& manager = Get<RideSecurityManager>();
    // Returns the state right after the click, before any frame has passed.
    const auto click = [&] {
        toggle.ActivateNextState();
        return toggle.State();
    };

    EXPECT_EQ(click(), Pending);
    EXPECT_EQ(manager.AutomaticStatus(), AutomaticStatus::Ride);
    // The bars report that they are closed, and the toggle goes from pending to on without another
    // click.
    Get<DummyRestraintController>().Close();
    EXPECT_EQ(toggle.State(), On);

    Block(true);
    // The constraint guards only the opening. The click is refused at once, so the toggle stays on
    // and the hint says why.
    EXPECT_EQ(click(), On);
    EXPECT_EQ(Hint(), Reason);

    Block(false);
    EXPECT_EQ(click(), Pending);
    // The constraint returns while the opening is pending, so the forcing click is refused too.
    // The toggle shows on, and the manager confirms that the bars are still closed.
    Block(true);
    EXPECT_EQ(click(), On);
    EXPECT_TRUE(manager.IsClosed());

    Block(false);
    EXPECT_EQ(click(), Pending);
    // With nothing in the way the second click opens the bars without waiting for the staff.
    EXPECT_EQ(click(), Off);
    EXPECT_TRUE(manager.IsOpened());
}

// The list runs from the highest number to the lowest, and the orbit has number 1 although it is
// the ride's second camera. Cycling down from 1 wraps round to 3, the fixed view.
TEST_F(RidePanelsTest, CamerasBeginWithTheOrbitAndCycleDownTheirNumbers)
{
    Operate(R"(camera("Fixed", "Static"), camera("Round", "Orbit"), camera("Seat", "OnRide"))");
    EXPECT_EQ(Texts("Camera list"), "3 Fixed view 2 On board 1 Orbit");
    EXPECT_EQ(ShownCamera(), "Round");

    Press(Key::C);
    EXPECT_EQ(ShownCamera(), "Fixed");
    EXPECT_TRUE(Get<ui::Toggle>("Camera 3").IsOn());
    Get<ui::Toggle>("Camera 2").SetOn(true);
    EXPECT_EQ(ShownCamera(), "Seat");
}

// The lock belongs to the camera that was shown when it was set. Choosing another shows the lock
// as off, while the first camera's input stays disabled.
TEST_F(RidePanelsTest, TheLockShowsForACameraThatThePointerMovesAndHoldsOnlyThatOne)
{
    Operate(R"(camera("Fixed", "Static"),
        Object "Round" { RideCamera { type = "Orbit" }, Camera {}, DragRig {}, FreeCamInput {} },
        Object "Drone" { RideCamera { type = "Free" }, Camera {}, DragRig {}, FreeCamInput {} })");
    auto& lock = Get<ui::Toggle>("Camera lock");
    lock.SetOn(true);

    Get<ui::Toggle>("Camera 1").SetOn(true);
    EXPECT_FALSE(lock.IsOn());
    EXPECT_FALSE(Get<FreeCamInput>("Round").IsEnabled());
    EXPECT_TRUE(Get<FreeCamInput>("Drone").IsEnabled());

    // The fixed camera has no `FreeCamInput`, so there is nothing to lock and the lock is hidden.
    Get<ui::Toggle>("Camera 3").SetOn(true);
    EXPECT_EQ(Get<ui::CanvasGroup>("Camera lock").Alpha(), 0);
}

TEST_F(RidePanelsTest, KeysEndWithTheRideAndReturnWithItsCameraButWithoutASecondSetOfControls)
{
    Operate(R"(motor("a", { type = "ARM" }), motor("m", { type = "MAIN_ENGINE" }), switch("b", "BRAKE"),
        camera("Fixed", "Static"), camera("Round", "Orbit"))");
    const auto& brake = Get<SimpleBoolValueProvider>("b");
    // Moves on from the orbit to the fixed view, so that the return to the ride can be told from a
    // first visit, which would begin with the orbit.
    Press(Key::C);

    Enter(nullptr);
    // Without a ride these keys must reach neither the brake nor a camera.
    Press(Key::B);
    Press(Key::C);
    EXPECT_FALSE(brake.InputValue());
    EXPECT_EQ(ShownCamera(), "");

    Enter(&Get<Ride>("A"));
    EXPECT_EQ(ShownCamera(), "Fixed");
    // A second set of controls would repeat these names.
    EXPECT_EQ(Texts("Levers"), "1 Drive 2 Arm");
    Press(Key::B);
    EXPECT_TRUE(brake.InputValue() && Get<ui::Toggle>("BRAKE").IsOn());
    // Thirty frames of holding bring the arm to about 0.5, and it must stay there after the key is
    // released. The main engine has a key of its own and does not move.
    Press(Key::T, 30);
    RunFor(0.3f);
    EXPECT_NEAR(Motor("a").InputValue(), 0.5f, 0.05f);
    EXPECT_EQ(Motor("m").InputValue(), 0);
}

// The first ride stays loaded after the change, so keys still bound to it would move its inputs.
// The second ride has no brake and no arm, so B and T must do nothing at all.
TEST_F(RidePanelsTest, GoingStraightToAnotherRideTakesTheKeysOfTheFirstAlong)
{
    Operate(R"(motor("m", { type = "MAIN_ENGINE" }), motor("a", { type = "ARM" }), switch("b", "BRAKE"))");
    Enter(&LoadRide("B", R"(motor("n", { type = "MAIN_ENGINE" }))"));
    commands = 0;

    Press(Key::B);
    Press(Key::T, 30);
    EXPECT_FALSE(Get<SimpleBoolValueProvider>("b").InputValue());
    EXPECT_EQ(Motor("a").InputValue(), 0);
    EXPECT_EQ(commands, 0);

    // Both rides have a main engine, and only that of the active ride may answer the key.
    Press(Key::E, 30);
    EXPECT_GT(Motor("n").InputValue(), 0.3f);
    EXPECT_EQ(Motor("m").InputValue(), 0);
}

TEST_F(RidePanelsTest, ComingBackToARideWithinOneFrameLeavesOneSetOfControls)
{
    Operate(R"(motor("m", { type = "MAIN_ENGINE" }))");
    // `LoadRide` steps its frames before the ride becomes active. No frame passes between this
    // change and the one in `Enter`, so the panels see "B" come and go at once, and neither its
    // arm nor a second "Drive" may remain.
    ActiveRideRegistrar::Instance().SetActiveRide(&LoadRide("B", R"(motor("a", { type = "ARM" }))"));
    Enter(&Get<Ride>("A"));
    EXPECT_EQ(Texts("Levers"), "1 Drive");
}

TEST_F(RidePanelsTest, TheOlderPanelsNumberEveryInputAndGroupTheCameras)
{
    // Builds the older generators directly, without the display, so these numbers follow other
    // rules than the levers above.
    Load(R"(local ui, controls = require "kit.ui", require "display.controls"
        return { ui.canvas {
            ControllsStatusBarGenerator { targetPanel = "Motors", motorTemplate = controls.lever() }, ui.row "Motors" {},
            CameraTabGenerator { targetPanel = "Views", cameraButtonTemplate = Template(ui.toggle { text = "" }),
                cameraPanelTemplate = Template(ui.row { ui.label {} }) }, ui.row "Views" { ToggleGroup {} } } })");
    Enter(&LoadRide("A", R"(motor("z", { type = "TMP_ZERO" }), motor("h", { type = "HUB" }),
        camera("Round", "Orbit"), camera("Left", "Static"), camera("Right", "Static"))"));

    // The hub is numbered here, and the hold input gets a lever too. Cameras are grouped by type,
    // and their numbers start again at 1 in each group.
    EXPECT_EQ(Texts("Motors"), "1 Lift 2 Hold");
    EXPECT_EQ(Texts("Views"), "Fixed view 1 2 Orbit 1");
}

TEST_F(RidePanelsTest, TheListByIndexSelectsItsFirstCameraAndWrapsRound)
{
    // The ride is loaded but never entered; this list finds its cameras all the same.
    LoadRide("A", R"(camera("Left", "Static"), camera("Right", "Static"))");
    Load(R"(local ui = require "kit.ui"
        local group = ToggleGroup {}
        return { ui.canvas { group, CameraSelectionGUI { elementTemplate = "Entry", targetContainer = "Views" },
            ui.row "Views" {}, ui.toggle "Entry" { group = group, ui.box "Button" { ui.label "Cam Num" {} } } } })");
    Step(2);
    // The first camera stands last in the list, yet it is the one selected at the start. Two
    // presses lead from Left to Right and back.
    EXPECT_EQ(Texts("Views"), "2 1");

    for (const char* expected : {"Left", "Right", "Left"}) {
        EXPECT_EQ(ShownCamera(), expected);
        Press(Key::C);
    }
}

TEST_F(RidePanelsTest, TheTurnDownKeyHoldsMotorsAtZeroAndThenGivesBackWhatTheyHad)
{
    Load(R"(local input = SimpleFloatValueProvider { _inputValue = 0.7 }
        local motor = MotorRideElement { valueProvider = input }
        return { Object "m" { input, motor, MotorenGUIDataProvider { zeroableRideElements = { motor } } },
            Object "Key" { TmpMotorTurndownGUI {} } })");
    // Posted by hand and not through `Press`, which would release the key before the motor could
    // be watched while it is held.
    Use<Input>().Post(KeyEvent{Key::Backspace, true});
    Step(2);
    // Someone else writes to the input while the key is down, and the next step must bring it back
    // to zero.
    Motor("m").SetInputValue(0.2f);
    Step();
    EXPECT_EQ(Motor("m").InputValue(), 0);

    Use<Input>().Post(KeyEvent{Key::Backspace, false});
    Step(2);
    // The value from before the key went down returns, not the 0.2 that was written meanwhile.
    EXPECT_EQ(Motor("m").InputValue(), 0.7f);
}

// Two objects claim the same element type. The first keeps it, and leaving the ride clears the
// assignment, so that the next ride can make its own.
TEST_F(RidePanelsTest, AnElementKeepsItsFirstTooltipUntilTheRideIsLeft)
{
    Load("return { Object 'First' { TooltipAssigner {} }, Object 'Second' {} }");
    Enter(&LoadRide("A", ""));
    auto& tooltips = Get<TooltipAssigner>();
    tooltips.AddAssignment(Get("First"), rides::ElementType::ARM);
    tooltips.AddAssignment(Get("Second"), rides::ElementType::ARM);
    EXPECT_EQ(tooltips.FindObjectForSpecification(rides::ElementType::ARM), &Get("First"));
    Enter(nullptr);
    EXPECT_EQ(tooltips.FindObjectForSpecification(rides::ElementType::ARM), nullptr);
}

} // namespace
