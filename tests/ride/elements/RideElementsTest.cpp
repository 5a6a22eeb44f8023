/*
 * Loads small Lua scenes with one or more ride elements, sets a lever, steps the engine by frames
 * and compares the resulting pose, speed or curve with a figure worked out by hand. Most cases go
 * through StartPart, which binds the element on "Part" to the lever. Jump then sets lever and
 * element together, so that the result depends on the stepped time alone. Cases that call Start
 * themselves need a scene without that lever. Loops over variants call Restart first, so that no
 * pose or clock carries over.
 */
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "ride/RigTest.h"
#include "ride/elements/CalculateActualRotationSpeed.h"
#include "ride/elements/MotorRideElement.h"
#include "ride/elements/RideAnimationProgram.h"
#include "ride/elements/RideElementGUISpecification.h"

namespace {

using namespace rides;
using engine::Quaternion;

// The lever reaches down to -1 because several tests drive the same element both ways.
class RideElementsTest : public RigTest {
protected:
    /// A signed lever and the object "Part", whose element reads it.
    void StartPart(const std::string& element, const std::string& fields, const std::string& beside = {},
                   const std::string& others = {})
    {
        // The lever stands at the root, hence the absolute path '/Lever'. Empty extras only leave
        // trailing commas, which Lua accepts in a table. Text in `beside` becomes part of the same
        // object as the element, text in `others` becomes further root objects.
        Start("Object 'Lever' { SimpleFloatValueProvider { minValue = -1 } }, Object 'Part' { " + element +
              " { valueProvider = '/Lever', " + fields + " }, " + beside + " }, " + others);
    }

    AbstractControlableRideElement& Element() { return Get<AbstractControlableRideElement>("Part"); }

    /// Without the run-up.
    void Jump(float value)
    {
        // Both calls are needed: with the lever alone the element would run up over its time
        // stretch, and with the override alone it would head back to the lever's old value on the
        // following steps.
        Lever().SetInputValue(value);
        Element().OverrideCurrentRelativeValue(value);
    }
};

TEST_F(RideElementsTest, TheValueRisesSteadilyAndLandsExactlyAfterAboutOneAndAThirdStretches)
{
    // The two update modes advance by different steps, yet both must give the same duration and
    // the same exact end.
    for (const char* step : {"inFixedUpdate = false", "inFixedUpdate = true"}) {
        Restart();
        StartPart("DummyControlableRideElement", std::string("timeStretch = 3, ") + step);
        Lever().SetInputValue(1);
        const double begin = engine::Time::Now();
        float last = 0;
        // The check inside the condition runs after every step, so a single dip on the way up
        // fails the test, not just a wrong end.
        EXPECT_TRUE(RunUntil([&] {
            EXPECT_GE(Element().CurrentRelativeValue(), last);
            last = Element().CurrentRelativeValue();
            return last >= 1;
        }));
        // Exact equality is meant: the run-up has to end on the target, not creep towards it or
        // overshoot. The duration may lie between 3.6 and 4.2 seconds for a stretch of 3.
        EXPECT_EQ(last, 1);
        EXPECT_NEAR(engine::Time::Now() - begin, 3 * 1.3, 0.3) << step;
    }
}

TEST_F(RideElementsTest, AMotorTurnsAtItsShareOfTheFullSpeedEitherWay)
{
    // The axis points along negative z, so a positive value shows as a negative z angle. Half of
    // the default 360 degrees per second is 180, and 15 frames are a quarter of a second, which
    // gives -45. The 30 frames backwards then undo 90 degrees and end at +45.
    StartPart("MotorRideElement", "axisToRotateAround = { 0, 0, -1 }");
    Jump(0.5f);
    Step(15);
    EXPECT_TRUE(NearRotation(Pose("Part").Rotation(), Quaternion::Euler(0, 0, -45), 0.1f));
    EXPECT_EQ(Get<MotorRideElement>().currentDirectionalDegreesPerSecond(), -180);

    Jump(-0.5f);
    Step(30);
    EXPECT_TRUE(NearRotation(Pose("Part").Rotation(), Quaternion::Euler(0, 0, 45), 0.1f));
}

TEST_F(RideElementsTest, GearedAndCounterRotatingMotorsFollowTheirLeader)
{
    // At 2 rotations per minute the leader makes 12 degrees per second, less during the run-up.
    // After 3 seconds it is therefore below 36 degrees, and four times that stays under 360, so
    // the comparison needs no wrapping.
    StartPart("MotorRideElement", "fullRotationsPerMinute = 2, timeStretch = 2", "", R"(
        Object "Geared" { MotorRideElement {}, MotorRideElementTransmissionRatio { copyFrom = "/Part" } },
        Object "Counter" { MotorRideElement { counterRotationElement = "/Part", counterRotateFactor = 0.5 } })");
    Lever().SetInputValue(1);
    RunFor(3);

    const float leader = Pose("Part").LocalEulerAngles().y;
    EXPECT_GT(leader, 10);
    EXPECT_NEAR(Pose("Geared").LocalEulerAngles().y, 4 * leader, 0.05f);
    // Euler angles are read from 0 to 360, so a counter rotation of half the leader's angle
    // appears as 360 minus that half.
    EXPECT_NEAR(Pose("Counter").LocalEulerAngles().y, 360 - leader / 2, 0.05f);
}

TEST_F(RideElementsTest, ASineMotorKeepsItsBeatAtRestAndBuildsUpItsSwing)
{
    StartPart("SinMotorRideElement", "maxAngle = 60, speed = 2");
    // This second at rest matters: the expected sine uses the engine's clock, not the time since
    // the jump, so a motor that restarted its phase on the command would fail.
    RunFor(1);
    Jump(1);
    RunFor(1.5f);
    // The swing approaches its maximum exponentially: after 1.5 seconds it has reached 1 -
    // exp(-1.5), about 0.78, of the 60 degrees. DeltaAngle turns the 0 to 360 reading into a
    // signed one.
    const float swing = (1 - std::exp(-1.5f)) * 60 * std::sin(2 * static_cast<float>(engine::Time::Now()));
    EXPECT_NEAR(engine::DeltaAngle(0, Pose("Part").LocalEulerAngles().y), swing, 0.3f);
}

TEST_F(RideElementsTest, AnEnforcedAngleIsPassedInTheGivenDirectionAndNeverGivesNaN)
{
    StartPart("SinMotorRideElement", "maxAngle = 60, speed = 1");
    auto& motor = Get<SinMotorRideElement>();
    // Enforces an angle and returns the signed angle one frame later, so the result also shows
    // which way the swing is going.
    const auto angleAfter = [&](float angle, float direction) {
        motor.enforceAngle(angle, direction);
        Step();
        return engine::DeltaAngle(0, Pose("Part").LocalEulerAngles().y);
    };
    // Without any swing there is no phase that yields 30 degrees, and dividing by the zero
    // amplitude would give NaN. The motor has to stay at 0.
    EXPECT_EQ(angleAfter(30, 1), 0);

    Jump(1);
    RunFor(15);
    // At 30 of 60 degrees the sine is 0.5 and the cosine 0.866. The speed is then 60 * 0.866
    // degrees per second, which is 0.866 degrees in one frame of a sixtieth of a second. Direction
    // -1 picks the falling side, so the same amount is subtracted.
    EXPECT_NEAR(angleAfter(30, 1), 30 + 0.866f, 0.05f);
    EXPECT_NEAR(angleAfter(30, -1), 30 - 0.866f, 0.05f);
    // An angle beyond the swing has no arcsine, so it is held at the peak, where one frame moves
    // the arm by less than a hundredth of a degree.
    EXPECT_NEAR(angleAfter(100, 1), 60, 0.05f);
}

TEST_F(RideElementsTest, StrokesStayBetweenTheirMarks)
{
    // "Tilt" takes its value from the lift itself, and its time stretch of 0 makes it follow at
    // once. The key 'end' is bracketed because it is a reserved word in Lua.
    StartPart("LiftRideElement", "start = '/Low', ['end'] = '/High'", "", R"(
        Object "Tilt" { HydraulicRideElement { valueProvider = "/Part", timeStretch = 0,
                                               idleRotation = "/Low", fullEngagedRotation = "/High" } },
        Object "Low" { position = { 1, 1, 0 } }, Object "High" { position = { 1, 5, 0 }, rotation = { 40, 0, 0 } })");
    // The share is the expected part of the stroke: 0.5 gives a height of 3 and a tilt of 20
    // degrees. A value of -1 has to stop at the lower mark instead of going past it.
    for (const auto& [value, share] : {std::pair{0.5f, 0.5f}, {1.0f, 1.0f}, {-1.0f, 0.0f}}) {
        Jump(value);
        Step(3);
        EXPECT_TRUE(Near(Pose("Part").Position(), {1, 1 + 4 * share, 0}));
        EXPECT_TRUE(NearRotation(Pose("Tilt").Rotation(), Quaternion::Euler(40 * share, 0, 0), 0.1f));
    }
}

TEST_F(RideElementsTest, AnAnimationIsPosedByTheValueOrLoopedAtItsSpeed)
{
    const std::string slide = R"(Animator { graph = AnimationGraph { start = "Slide", states = { Slide = AnimationClip {
        ease = "Linear", tracks = { ["."] = { position = { { 0, { 0, 0, 0 } }, { 1, { 10, 0, 0 } } } } } } } } })";
    // The clip covers 10 units in one second. A looped clip at speed 0.5 has done a quarter after
    // half a second, so 2.5 forwards or 7.5 backwards. In the last case the expected start, 2.5,
    // is (1 + 3) / 16 of the path, and half a second at normal speed adds 5.
    const struct {
        const char* fields;
        float value, atRest, afterHalfASecond;
    } cases[] = {
        {"", 0.3f, 0, 3},
        {"playInverted = true", 0.3f, 10, 7},
        {"loop = true, playBackSpeed = 0.5", 1, 10, 2.5f},
        {"loop = true, playBackSpeed = 0.5", -1, 10, 7.5f},
        {"loop = true, clipLength = 16, baseOffset = 1, loopDelay = 3", 1, 2.5f, 7.5f},
    };
    for (const auto& test : cases) {
        Restart();
        StartPart("AnimationRideElement", std::string("animator = '.', stateName = 'Slide', ") + test.fields, slide);
        EXPECT_NEAR(Pose("Part").Position().x, test.atRest, 0.01f) << test.fields;
        Jump(test.value);
        Step(30);
        EXPECT_NEAR(Pose("Part").Position().x, test.afterHalfASecond, 0.01f) << test.fields;
    }
}

TEST_F(RideElementsTest, APhysicalMotorLeavesTheTurningToItsHinge)
{
    // Ten rotations per minute are 60 degrees per second, so half the value asks the hinge for 30
    // and leaves the force at 1000. The angle comes from the physics simulation, hence the wide
    // tolerance around 60 after 2 seconds.
    StartPart("PhysicalMotorRideElement", "fullRotationsPerMinute = 10",
              "RigidBody {}, HingeJoint { axis = { 0, 1, 0 }, useMotor = true, motor = { force = 1000 } }");
    Jump(0.5f);
    RunFor(2);
    EXPECT_EQ(Get<engine::HingeJoint>().Motor(), (engine::HingeMotor{30, 1000}));
    EXPECT_NEAR(Get<engine::HingeJoint>().Angle(), 60, 1.5f);
}

TEST_F(RideElementsTest, AForceElementPushesAlongItsLocalAxis)
{
    // The quarter turn about y points the local z axis along world x, so a push along the world
    // axis would show up in the wrong component. Reaching 5 in one second with a mass of 2 takes a
    // force of 10 at half value.
    StartPart("ConstantForceRideElement", "localAxis = { 0, 0, 1 }",
              "rotation = { 0, 90, 0 }, RigidBody { mass = 2, useGravity = false }");
    Jump(0.5f);
    RunFor(1);
    EXPECT_TRUE(Near(Get<engine::RigidBody>().Velocity(), {5, 0, 0}, 0.25f));
}

TEST_F(RideElementsTest, TheSpeedMeterReadsThroughTheSeamAndHoldsItsReadingInAPause)
{
    Start(R"(Object "Wheel" { ContinuousRotation { axis = { 0, 0, -1 }, speed = 250 },
                              CalculateActualRotationSpeed { axis = "z" } })");
    // In 190 running frames the wheel turns about 790 degrees and so crosses the seam at 360
    // twice, where a plain difference of angles would jump. In the last 10 frames time stands
    // still, and angle over time would be 0 / 0. The expected reading is the speed divided by 100,
    // negative about z.
    for (int frame = 0; frame < 200; ++frame) {
        engine::Time::SetScale(frame < 190 ? 1 : 0);
        Step();
        ASSERT_NEAR(Get<CalculateActualRotationSpeed>().Speed(), -2.5f, 0.01f) << frame;
    }
}

TEST_F(RideElementsTest, TheControlsLearnKindAndRangeFromTheInputsBesideTheSpecification)
{
    Start(R"(Object "Arm" { SimpleFloatValueProvider { minValue = -1, maxValue = 3 }, RideElementGUISpecification {
                                _id = "arm", type = "ARM", panelSpec = { ElementOrderOnPanel = 2 } } })");
    const IRideElementGUISpec& spec = Get<RideElementGUISpecification>();
    EXPECT_EQ(spec.ValueType(), ValueType::Float);
    EXPECT_EQ(std::pair(spec.FloatMinValue(), spec.FloatMaxValue()), std::pair(-1.0f, 3.0f));
    EXPECT_EQ(spec.PanelSpec().ElementOrderOnPanel, 2);

    // The specification has already answered Float, so this also shows that the kind is not fixed
    // at the first query. With both inputs present, Bool wins.
    Get("Arm").Add<SimpleBoolValueProvider>();
    EXPECT_EQ(spec.ValueType(), ValueType::Bool);
}

TEST_F(RideElementsTest, APatternReplacesOnlyTheCurvesThatItHasPointsFor)
{
    Start(R"(Object "Wave" { PatternRideAnimationProgram {
        movementCurve = { { 0, 9 }, { 7, 9 } }, elementDistributionCurve = { { 0, 4 } },
        keyframesForMovementCurve = { { x = 0, y = 0 }, { x = 1, y = 1 }, { x = 2, y = 0 } },
        postWrapModeForMovementCurve = "Loop" } })");
    // The pattern's curve is 2 long and loops, so 5 falls on 1, where its peak of 1 lies. The
    // curve it replaces would give 9. The distribution curve has no points in the pattern and
    // keeps its 4.
    EXPECT_FLOAT_EQ(Get<RideAnimationProgram>().movementCurve.Evaluate(5), 1);
    EXPECT_EQ(Get<RideAnimationProgram>().elementDistributionCurve.Evaluate(5), 4);
}

TEST_F(RideElementsTest, AnElementThatLacksWhatItNeedsIsAContentErrorNamingItsObject)
{
    // The refusals come from a counter factor without an element to counter, a motor without a
    // hinge, a lift without its upper mark and a decorator without any settings.
    for (const std::string element : {"MotorRideElement { counterRotateFactor = 1 }", "PhysicalMotorRideElement {}",
                                      "LiftRideElement { start = '.' }", "AudioValueDecorator {}"})
        EXPECT_THAT(Refusal("Object 'Faulty' { " + element + " }"), HasSubstr("Faulty")) << element;
}

} // namespace
