/*
 * Tests how a ride's security manager closes and opens the restraints: at once, through staff who
 * are called to do it, or from a switch. StartRide builds the same ride with extra components
 * given as text, and the log collects staff calls, status changes and restraint events in order.
 * The staff here do no more than report a call, so the test itself moves the bar and thereby ends
 * an automatic. The last test gives random orders to a turning arm with its chain of decorators
 * and checks that it rests at its start whenever the restraints are not closed.
 */
#include "engine/core/Random.h"
#include "ride/RigTest.h"
#include "ride/elements/MotorRideElement.h"
#include "ride/security/ActivateRideStandstillAutomaticWhenRideHasBeenParked.h"
#include "ride/security/RideSecurityManager.h"

namespace {

using namespace rides;
using ParkWatcher = ActivateRideStandstillAutomaticWhenRideHasBeenParked;

struct Attendant : engine::Component, IRideStaff {
    void StartStaff() override { started.Raise(); }
    void StopStaff() override { stopped.Raise(); }

    engine::Event<> started, stopped;
};

const std::string Closer = "ActivateStaffAutomatic { statusResponsbileFor = 'Ride', staffs = { 'Closer' } },";
const std::string Opener = "ActivateStaffAutomatic { statusResponsbileFor = 'Standstill', staffs = { 'Opener' } },";

class SecurityTest : public RigTest {
protected:
    void StartRide(const std::string& onRoot = {}, const std::string& managerFields = {})
    {
        Restart();
        Register<Attendant>();
        Start("Object 'Ride' { Ride {}, RideSecurityManager { " + managerFields + " }, " + onRoot + R"(
            ConstrainedSecurityMechanism { securityMechanism = "Bar", openingConstraint = "Turning" },
            SimpleBoolValueProvider {}, SecurityControllerRideElement { valueProvider = "." },
            Object "Bar" { DummyRestraintController {} }, Object "Turning" { DebugRideConstraint {} },
            Object "Lift" { DummyControlableRideElement {}, PushValuesToZeroOnParking {} },
            Object "Closer" { Attendant {} }, Object "Opener" { Attendant {} } })");
        for (const std::string name : {"Closer", "Opener"}) {
            Listen(Get<Attendant>(name).started, "start " + name);
            Listen(Get<Attendant>(name).stopped, "stop " + name);
        }
        Manager().AutomaticStatusChanged.Subscribe(
            &listener, [this](AutomaticStatus status) { heard.emplace_back(engine::EnumName(status)); });
        Listen(Manager().MechanismOpened, "opened");
        Listen(Manager().MechanismClosing, "closing");
        heard.clear();
    }

    RideSecurityManager& Manager() { return Get<RideSecurityManager>(); }
    AbstractRestraintController& Bar() { return Get<AbstractRestraintController>("Bar"); }
};

TEST_F(SecurityTest, TheGuardAlwaysClosesAndOpensOnlyWhileItsConstraintAllows)
{
    StartRide();
    EXPECT_TRUE(Manager().RideIsSecureForSeating());
    // The value true forbids opening. The bar is open at this point, so the ride is not secure for
    // riding, and with the constraint in force it is not secure for standing either.
    Get<DebugRideConstraint>().value = true;
    EXPECT_FALSE(Manager().IsRideSecure() || Manager().IsStandstillSecure());

    Manager().AutoRideSecure();
    Manager().AutoStandstillSecure();
    EXPECT_TRUE(Manager().IsRideSecure());
    EXPECT_THAT(Heard(), ElementsAre("closing"));

    Get<DebugRideConstraint>().value = false;
    Manager().ForceStandstillSecure();
    EXPECT_TRUE(Manager().IsStandstillSecure());
    EXPECT_THAT(Heard(), ElementsAre("opened"));
}

TEST_F(SecurityTest, AnAutomaticRunsUntilTheRestraintsMoveItsWayAndEndsBeforeThatIsAnnounced)
{
    StartRide(Closer + Opener);
    // The second order changes nothing while the first is running. Opening the bar is the wrong
    // way for a Ride automatic, so it goes on; closing ends it, and the status is Off before
    // "closing" is heard.
    Manager().AutoRideSecure();
    Manager().AutoRideSecure();
    EXPECT_FALSE(Manager().RideIsSecureForSeating());
    Bar().Open();
    Bar().Close();
    EXPECT_THAT(Heard(), ElementsAre("start Closer", "Ride", "opened", "stop Closer", "Off", "closing"));

    Manager().TryActivateAutomatic(AutomaticStatus::Standstill);
    Bar().Open();
    EXPECT_THAT(Heard(), ElementsAre("start Opener", "Standstill", "stop Closer", "Off", "opened"));
}

TEST_F(SecurityTest, SwitchingStopsNoAutomaticAndForcingStopsOne)
{
    StartRide(Closer + Opener);
    Manager().AutoStandstillSecure();
    // Going from Standstill to Ride starts the second staff without a stop in between. Forcing
    // does end the running automatic, and does so before the bar closes.
    Manager().AutoRideSecure();
    Manager().ForceRideSecure();
    EXPECT_THAT(Heard(),
                ElementsAre("start Opener", "Standstill", "start Closer", "Ride", "stop Closer", "Off", "closing"));

    StartRide(Opener);
    Manager().AutoStandstillSecure();
    Manager().TryActivateAutomatic(AutomaticStatus::Off);
    EXPECT_THAT(Heard(), ElementsAre("start Opener", "Standstill", "stop Opener", "Off"));
}

TEST_F(SecurityTest, TheRestraintSwitchForcesOnceForEachChangeAlsoAfterTheRideWasHidden)
{
    StartRide();
    Get("Ride").SetActive(false);
    // A change made while the ride is hidden is not acted on, nor made up for later. Of the three
    // that follow, false opens, true closes, and the repeated true does nothing.
    Switch().SetInputValue(true);
    Get("Ride").SetActive(true);
    for (const bool on : {false, true, true})
        Switch().SetInputValue(on);
    EXPECT_THAT(Heard(), ElementsAre("opened", "closing"));
}

TEST_F(SecurityTest, TheParkWatcherExistsOnlyWhereARideParksAndSomeoneOpens)
{
    const std::string parks = "ParkingCoordinator {},";
    // The watcher needs a parking coordinator and someone who opens: staff for Standstill, or
    // visitors who do it themselves. Staff for Ride do not count, and blockOpenOnPark rules the
    // watcher out.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {parks + Opener, "", true},
        {parks + "VisitorRestraintBehaviorProvider { visitorOpensRestraints = true },", "", true},
        {parks + Closer + "VisitorRestraintBehaviorProvider {},", "", false},
        {parks + Opener, "blockOpenOnPark = true", false},
        {Opener, "", false},
    };
    for (const auto& [onRoot, fields, watched] : cases) {
        StartRide(onRoot, fields);
        EXPECT_EQ(engine::FindLoaded<ParkWatcher>() != nullptr, watched) << onRoot << fields;
    }
}

TEST_F(SecurityTest, TheParkWatcherNeedsParkingAndOpeningBetweenTheSameTwoChecks)
{
    for (const float delay : {0.0f, 0.5f}) {
        StartRide("ParkingCoordinator {}," + Opener);
        Get<AbstractControlableRideElement>().OverrideCurrentRelativeValue(1);
        Bar().Close();
        RunFor(6);
        Get<AbstractControlableRideElement>().OverrideCurrentRelativeValue(0);
        // With no delay, the lift's return to 0 and the opening fall between the same two checks
        // and start the automatic. Half a second apart, a check comes between them and the status
        // stays Off.
        RunFor(delay);
        Bar().Open();
        RunFor(1);
        EXPECT_EQ(Manager().AutomaticStatus(), delay == 0 ? AutomaticStatus::Standstill : AutomaticStatus::Off);
    }
}

TEST_F(SecurityTest, AManagerWithoutAGuardIsAContentError)
{
    EXPECT_THAT(Refusal("Object 'Unguarded' { Ride {}, RideSecurityManager {}, DummyRestraintController {} }"),
                testing::AllOf(HasSubstr("Unguarded"), HasSubstr("ConstrainedSecurityMechanism")));
}

TEST_F(SecurityTest, NoOperatorCanRunAnArmWithOpenRestraintsOrOpenThemOnAnArmThatIsAway)
{
    // The lever's value passes limit, back and hold on its way to the motor, each taking the one
    // before as its input. The bar on the arm is guarded by the constraint on the ride, which
    // depends on parking.
    Load(R"(local lever = SimpleFloatValueProvider { minValue = -1 }
        local notClosed = RestraintsNotClosedConstraint { restraintController = "/Ride" }
        local limit = LimitMaxValueWhenConstraintApplies { input = lever, constraint = notClosed, maxValue = 0 }
        local back = ReturnMotorToInitialRotationParkableDecorator { input = limit }
        local hold = StaticValueIfRestraintsOpen { input = back }
        return { Object "Ride" { Ride {}, RideSecurityManager {}, ParkingCoordinator {}, RideIsNotParkedConstraint {},
            ConstrainedSecurityMechanism { securityMechanism = "Arm/Bar", openingConstraint = "." },
            Object "Arm" { lever, notClosed, limit, back, hold, Object "Bar" { RotationRestraintController {} },
                           MotorRideElement { valueProvider = hold, fullRotationsPerMinute = 15 } } } })");
    RunFor(2);
    auto& arm = Get<MotorRideElement>();
    auto& manager = Manager();
    auto& coordinator = Get<ParkingCoordinator>();
    int runs = 0;
    bool hasRun = false;
    for (int action = 0; action < 600; ++action) {
        switch (engine::Random::Range(0, 4)) {
        case 0: Lever().SetInputValue(engine::Random::Range(-1.0f, 1.0f)); break;
        case 1: coordinator.Park(); break;
        case 2: manager.ForceRideSecure(); break;
        default: manager.ForceStandstillSecure();
        }
        for (int frames = 1 << engine::Random::Range(0, 11); frames > 0; --frames) {
            Step();
            hasRun |= std::abs(arm.CurrentRelativeValue()) > 0.5f;
            if (manager.IsClosed())
                continue;
            // A run counts once the restraints are no longer closed after the arm has passed half
            // its speed. The exchange clears the mark, so the same run is not counted again in the
            // next frame.
            runs += std::exchange(hasRun, false);
            // While the bar is not fully closed, the motor must be asked for nothing and the arm
            // must stay within 1.1 degrees of its start.
            ASSERT_EQ(arm.TargetRelativeValue(), 0) << action;
            ASSERT_TRUE(NearRotation(arm.GetTransform().Rotation(), {}, 1.1f)) << action;
        }
    }
    EXPECT_GE(runs, 3) << "the operator should have got through some whole runs";
}

} // namespace
