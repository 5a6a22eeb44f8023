/*
 * Drives the parking of rides: a coordinator asks stages to bring their elements home, and the
 * tests check when it counts as parking, when as parked, and when it reports a stop. A stage sits
 * between an input and an element as a value decorator, passing the operator's value on in normal
 * use and supplying its own while parking. StartArm builds such a chain for an arm and a podium,
 * and PutArm places the arm at an angle and speed without waiting for it to get there. Being
 * parked is judged from the actual pose and speed, not from a finished Park call.
 */
#include "ride/RigTest.h"
#include "ride/elements/MotorRideElement.h"
#include "ride/elements/RideElementGUISpecification.h"
#include "ride/parking/ParkInNextGondolaPositionDecorator.h"
#include "ride/parking/ParkingCoordinator.h"

namespace {

using namespace rides;

// Holds one ride with two stages, so the coordinator has to wait for both.
class ParkingTest : public RigTest {
protected:
    /// An arm that parks by returning, and a podium that parks at 0.
    void StartArm(const std::string& motorFields = {}, const std::string& stageFields = {})
    {
        // Each element reads its stage, not the raw input: the lever goes through `back` to the
        // motor, the toggle through `zero` to the podium. Wired directly, they would ignore
        // parking. The extra fields end up inside the stage and the motor.
        Load(R"(local lever, toggle = SimpleFloatValueProvider { minValue = -1 }, SimpleBoolValueProvider {}
            local zero = PushValuesToZeroOnParking { input = toggle }
            local back = ReturnMotorToInitialRotationParkableDecorator { input = lever, )" +
             stageFields + R"( }
            return { Object "Ride" { Ride {}, ParkingCoordinator {},
                Object "Podium" { toggle, zero, DummyControlableRideElement { valueProvider = zero } },
                Object "Arm" { lever, back, MotorRideElement { valueProvider = back, )" +
             motorFields + "} } } }");
        // One step lets the components start before the listener is attached, so only stops from
        // the test itself are recorded.
        Step();
        Listen(Coordinator().OnParkStopped, "stopped");
    }

    ParkingCoordinator& Coordinator() { return Get<ParkingCoordinator>(); }

    // Turns about y, so it suits arms that keep the default axis.
    void PutArm(float degrees, float degreesPerSecond = 0)
    {
        Pose("Arm").SetLocalEulerAngles({0, degrees, 0});
        // The division by 360 converts to a relative value for the default full speed. Tests that
        // set another speed pass 0 here, which is the same under any scale.
        Get<MotorRideElement>().OverrideCurrentRelativeValue(degreesPerSecond / 360);
    }
};

TEST_F(ParkingTest, ARunningRideComesHomeFromEitherDirectionAboutEitherAxis)
{
    // The second axis turns about negative z, which catches a stage that measures its angle about
    // y or with a fixed sign.
    for (const std::string axis : {"{ 0, 1, 0 }", "{ 0, 0, -1 }"}) {
        for (const float speed : {0.7f, -1.0f}) {
            Restart();
            StartArm("fullRotationsPerMinute = 15, axisToRotateAround = " + axis);
            Lever().SetInputValue(speed);
            Switch().SetInputValue(true);
            RunFor(5);

            Coordinator().Park();
            RunFor(0.3f);
            // A second request during parking must neither restart it nor cause another report, so
            // a single "stopped" is expected at the end.
            Coordinator().Park();
            EXPECT_EQ(Lever().Value() + Switch().Value(), 0);
            EXPECT_FALSE(Coordinator().IsParked());
            ASSERT_TRUE(RunUntil([&] { return !Coordinator().IsParking(); }, 60)) << axis << speed;
            // Two more seconds show that the arm stays at home once parking is over.
            RunFor(2);
            EXPECT_TRUE(Coordinator().IsParked());
            EXPECT_TRUE(NearRotation(Pose("Arm").Rotation(), {}, 1));
            EXPECT_THAT(Heard(), ElementsAre("stopped"));
        }
    }
}

TEST_F(ParkingTest, TheReturnSpeedFollowsTheAngleButNeverFallsBelowOneStep)
{
    StartArm("inFixedUpdate = true");
    // Parking has to be on, since otherwise the stage would pass on the lever. No step follows
    // PutArm, so Value has to work from the pose at the moment of the call.
    Coordinator().Park();
    auto& stage = Get<AbstractParkableDecorator>("Arm");
    PutArm(90);
    // The speed wanted is 90 degrees per second back towards 0, which is -90 / 360 of full speed.
    EXPECT_NEAR(stage.Value(), -0.25f, 1e-5f);
    PutArm(-0.5f, 5);
    // At half a degree the proportional value would be about 0.0014, too slow to arrive soon. The
    // floor is the angle that full speed covers in one physics step, 360 * 0.02 = 7.2, taken as
    // degrees per second. The sign is positive because the arm lies on the negative side.
    EXPECT_NEAR(stage.Value(), 360 * 0.02f / 360, 1e-5f);
}

TEST_F(ParkingTest, ParkedMeansNearAnAllowedAngleAndAlmostStill)
{
    // The offset of 180 is allowed in addition to 0. The cases enclose the limits: 0.8 degrees
    // passes and 1.05 does not, while a speed of 0.4 passes and 0.6 does not, whatever the sign.
    // Park is not called, so the answer depends on the arm's state alone.
    StartArm("", "allowedOffsets = { 180 }");
    const std::tuple<float, float, bool> cases[] = {{0.8f, 0.4f, true}, {-0.8f, 0, true},  {1.05f, 0, false},
                                                    {0, -0.6f, false},  {179.5f, 0, true}, {90, 0, false}};
    for (const auto& [degrees, speed, parked] : cases) {
        PutArm(degrees, speed);
        EXPECT_EQ(Coordinator().IsParked(), parked) << degrees << " at " << speed;
    }
}

TEST_F(ParkingTest, TheOperatorEndsParkingByMovingALever)
{
    StartArm();
    // So far from home that parking is still under way when the lever moves.
    PutArm(170);
    Coordinator().Park();
    Step();
    // Parking has set the lever to 0, so even 0.1 counts as a command. It ends parking with the
    // same report as an arrival, and the motor's target is the lever's value again.
    Lever().SetInputValue(0.1f);
    RunFor(0.6f);
    EXPECT_THAT(Heard(), ElementsAre("stopped"));
    EXPECT_FALSE(Coordinator().IsParked());
    EXPECT_EQ(Get<MotorRideElement>().TargetRelativeValue(), 0.1f);
}

TEST_F(ParkingTest, AnArmThatGivesWayAfterArrivingIsBroughtBackUnlessTheOperatorHasTakenOver)
{
    for (const bool operatorMoves : {false, true}) {
        Restart();
        StartArm("fullRotationsPerMinute = 15");
        PutArm(20);
        Coordinator().Park();
        ASSERT_TRUE(RunUntil([&] { return !Coordinator().IsParking(); }, 30));
        // Each lever position gets its own step so that it is noticed. The lever ends at 0 again,
        // as after parking, so only the memory of the intervention can keep the arm from being
        // brought home.
        if (operatorMoves) {
            Lever().SetInputValue(0.1f);
            Step();
            Lever().SetInputValue(0);
            Step();
        }
        // As a physical motor's load can, after the motor was told to stand.
        PutArm(1.2f);
        RunFor(5);
        EXPECT_EQ(Coordinator().IsParked(), !operatorMoves) << operatorMoves;
        // Bringing the arm back is a silent correction: listeners hear of the first arrival only.
        EXPECT_THAT(Heard(), ElementsAre("stopped"));
    }
}

TEST_F(ParkingTest, ACoordinatorWithoutStagesIsParkedAtOnceAndPresentsAParkControl)
{
    Start("Object 'Ride' { Ride {}, ParkingCoordinator {} }");
    Listen(Coordinator().OnParkStopped, "stopped");
    // With nothing to wait for, the stop is reported within this call, before any step, so the
    // listener has to be attached first.
    Coordinator().Park();
    EXPECT_THAT(Heard(), ElementsAre("stopped"));
    EXPECT_TRUE(Coordinator().IsParked());
    // The scene text declares no specification; it appears along with the ride's own components.
    EXPECT_EQ(Get<RideElementGUISpecification>().Type(), ElementType::PARK);
}

TEST_F(ParkingTest, EachParkingBringsUpTheNextGondolaWhicheverComponentComesFirst)
{
    // The order in which components are listed can decide which one updates first, so both orders
    // have to give the same result.
    for (const std::string order : {"stage, motor", "motor, stage"}) {
        Restart();
        // Four bars stand a quarter turn apart at a distance of 5, and the area is a cube of side
        // 2 around (0, 0, 5), so it holds one bar at a time. Turning forwards by 90 degrees brings
        // (-5, 0, 0) there, hence Bar2 after Bar1. The metric and the stage refer to the same
        // plate, and forceParkOnStart begins the first parking without a call.
        Load(R"(local lever, bars = SimpleFloatValueProvider {}, {}
            for i, place in ipairs { { 0, 0, 5 }, { -5, 0, 0 }, { 0, 0, -5 }, { 5, 0, 0 } } do
                bars[i] = Object("Bar" .. i) { position = place, DummyRestraintController {} }
            end
            local metric = NextGondolaDistanceParkSpeedMetric {
                nextGondolaPositionParker = ".", target = "/Ride/Area", referenceDistance = 20 }
            local stage = ParkInNextGondolaPositionDecorator { input = lever, restraintsController = "/Ride",
                expectedRestraintControllersIfParked = 1, forceParkOnStart = true, speedMetricProvider = metric }
            local motor = MotorRideElement { valueProvider = stage, fullRotationsPerMinute = 6 }
            return { Object "Ride" { Ride {}, ParkingCoordinator {},
                MultipleIndependentRestraintsController { areasWhereRestraintsCanBeUsed = { "Area" },
                                                          singleRestraintsControllers = bars },
                Object "Area" { position = { 0, 0, 5 }, BoxCollider { size = 2 } },
                Object "Plate" { lever, metric, bars, )" +
             order + " } } }");
        RunFor(1);
        auto& stage = Get<ParkInNextGondolaPositionDecorator>();
        // The first pass checks the parking made at the start, and each later one checks the Park
        // call of the pass before. Bar1 comes twice to cover the step from the last bar back to
        // the first.
        for (const char* boarding : {"Bar1", "Bar2", "Bar3", "Bar4", "Bar1"}) {
            ASSERT_TRUE(RunUntil([&] { return !Coordinator().IsParking(); }, 30));
            RunFor(2);
            ASSERT_TRUE(Coordinator().IsParked());
            EXPECT_EQ(stage.RestraintsController()->getCurrentRestraintsThatCanBeUsed().at(0)->Name(), boarding);
            EXPECT_EQ(stage.AccelerationIntervalFactor(), 0.125f);
            Coordinator().Park();
            // Immediately after the request the target is the next bar, so the plate is no longer
            // parked although it has not moved yet. The acceleration factor goes from 0.125 at
            // rest to 1 for the trip.
            EXPECT_FALSE(Coordinator().IsParked());
            EXPECT_EQ(stage.AccelerationIntervalFactor(), 1);
        }
    }
}

TEST_F(ParkingTest, TheDistanceMetricTakesTheNearestOriginAndNeedsAReferenceDistance)
{
    // The far origin is listed first, so taking the first instead of the nearest would give 8 / 6
    // rather than 3 / 6 = 0.5. Without origins the metric falls back to full speed. The reference
    // distance is the divisor, so 0 is refused on loading with the field's name in the message.
    Start(R"(Object "Near" { position = { 3, 0, 0 } }, Object "Far" { position = { 8, 0, 0 } },
        Object "Two" { DistanceParkSpeedMetric { target = ".", referenceDistance = 6,
                                                 distanceOrigins = { "/Far", "/Near" } } },
        Object "None" { DistanceParkSpeedMetric { target = ".", referenceDistance = 6 } })");
    EXPECT_EQ(Get<DistanceParkSpeedMetric>("Two").CalculatRelativeSpeed(), 0.5f);
    EXPECT_EQ(Get<DistanceParkSpeedMetric>("None").CalculatRelativeSpeed(), 1);
    EXPECT_THAT(Refusal("Object 'Zero' { DistanceParkSpeedMetric { target = '.', referenceDistance = 0 } }"),
                HasSubstr("referenceDistance"));
}

} // namespace
