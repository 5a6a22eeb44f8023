/*
 * Loads scenes written in Lua and checks the angles that HingeJoint reports once inputs and
 * constraints have moved the machinery. JumperArms sets named inputs and compares the angles of
 * three arms. The swing tests let a DebugRideConstraint allow or forbid full loops and watch how
 * the hinge passes from swinging to looping and back. They mostly wait for a condition on the
 * angle or speed, because the constraint has to change at a certain place in the swing.
 */
#include "engine/physics/HingeJoint.h"
#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/special/JumperArmRideElement.h"
#include "ride/values/OperatorInputs.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace rides;

namespace {

/// Three arms between 10° and 50°. Pattern 0 stays halfway up; pattern 1 stays low and high in turns, each arm half a
/// run behind its neighbour.
struct JumperArms : SceneTest {
    JumperArms()
    {
        // One arm is written out; CloneToTransforms copies it to the marks A and B, and the copies
        // are found as Arm_2 and Arm_3. Pattern 1 is low up to 0.9 and high from 1 to 1.9 of a
        // length of 2, so a shift by half a run turns low into high: 0.5 gives 0, and 1.5 gives 1.
        Load(R"(
            local function element(name, max)
                local input = SimpleFloatValueProvider { maxValue = max }
                return Object(name) { input, DummyControlableRideElement { valueProvider = input, timeStretch = 0 } }
            end
            local function pattern(points)
                local keys = {}
                for i, point in ipairs(points) do keys[i] = { x = point[1], y = point[2] } end
                return PatternRideAnimationProgram { keyframesForMovementCurve = keys, movementCurveSpeed = 0.02,
                    postWrapModeForMovementCurve = "Loop", movementCurveDampYFactor = 1,
                    keyFramesForDistributionCurve = { { x = 0, y = 0 }, { x = 3, y = 1 } } }
            end
            local patterns = { pattern { { 0, 0.5 }, { 2, 0.5 } },
                               pattern { { 0, 0 }, { 0.9, 0 }, { 1, 1 }, { 1.9, 1 }, { 2, 0 } } }
            local arm = Object "Arm" { RigidBody { mass = 300, centerOfMass = { 0, 0, 5 } }, HingeJoint {} }
            local marks = { Object "A" {}, Object "B" {} }
            local selector = SimpleFloatValueProvider { minValue = -9, maxValue = 9 }
            local jumper = JumperArmRideElement { valueProvider = selector, arms = { arm }, programs = patterns,
                jumpHeightElement = "../Height", jumpSpeedElement = "../Pace", minRotation = 10, maxRotation = 50 }
            return { Object "Ride" { element("Height", 1), element("Pace", 1), Object "Selector" { selector, jumper },
                patterns, arm, marks, JumperArmClonesAssigner { armController = jumper },
                CloneToTransforms { onBake = false, source = arm, targets = marks } } })");
        Set("Pace", 1);
    }

    void Set(std::string_view input, float value) { Get<SimpleFloatValueProvider>(input).SetInputValue(value); }
    /// The arms' weight presses them against the upper end of their windows.
    Vector3 Angles()
    {
        // An arm that rests at 30.5° is returned as 30, so the tests can compare with the angles
        // the patterns ask for.
        return Vector3{Get<HingeJoint>("Arm").Angle(), Get<HingeJoint>("Arm_2").Angle(),
                       Get<HingeJoint>("Arm_3").Angle()} -
               Vector3::One * 0.5f;
    }
};

TEST_F(JumperArms, TheHeightScalesThePatternAboveTheLowestAngle)
{
    RunFor(4);
    EXPECT_TRUE(Near(Angles(), {10, 10, 10}, 1));
    // The height scales what the pattern adds to minRotation. At full height the 0.5 of pattern 0
    // gives 10 + 0.5 * (50 - 10) = 30.
    Set("Height", 1);
    RunFor(4);
    EXPECT_TRUE(Near(Angles(), {30, 30, 30}, 1));
}

TEST_F(JumperArms, ANewPatternIsBlendedInAndTheSelectorKeepsToThePatterns)
{
    Set("Height", 1);
    // The selector reaches from -9 to 9, but there are two patterns: -3 has to act as the first
    // and 7 as the last.
    Set("Selector", -3);
    RunFor(6);
    Set("Selector", 7);
    RunFor(0.5f);
    // Half a second after the change the arms are still within 4° of the old pattern. A switch
    // without blending would already head for 10° or 50°.
    EXPECT_TRUE(Near(Angles(), {30, 30, 30}, 4));
    RunFor(6);
    EXPECT_TRUE(Near(Angles(), {10, 50, 10}, 1));
    // Half a run later.
    RunFor(25);
    EXPECT_TRUE(Near(Angles(), {50, 10, 50}, 1));
}

TEST_F(SceneTest, ASwingGoesOverTheTopTheWayItWasGoingAndComesBackWithoutAJump)
{
    for (const float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        // Each direction gets a fresh scene, so the second does not inherit the angle and the
        // constraint of the first.
        Restart();
        Load(R"(local input = SimpleFloatValueProvider { _inputValue = 1 }
            local loop, hinge = DebugRideConstraint {}, HingeJoint { axis = { 0, 0, 1 } }
            return { Object "Swing" { input, loop, hinge, Meteor_SinToContinuousHandOver { valueProvider = input,
                axisToRotateAround = { 0, 0, 1 }, constraintThatAllowsLoop = loop, jointForMeasuringAngle = hinge } } })");
        const HingeJoint& hinge = Get<HingeJoint>();
        // 92° at half a radian a second
        constexpr float PeakSpeed = 46;
        float speed = 0;
        const auto step = [&] {
            const float before = hinge.Angle();
            Step();
            // DeltaAngle takes the short way round, so a step from 179° to -179° counts as 2°. The
            // limit is checked in each of these frames, so a jump at either change between swing
            // and loop fails here.
            speed = DeltaAngle(before, hinge.Angle()) / FrameTime;
            EXPECT_LE(std::abs(speed), PeakSpeed + 1);
        };
        const auto stepUntil = [&](auto holds) {
            // The limit of 3000 frames turns a condition that never comes true into a failure
            // instead of an endless loop.
            for (int frame = 0; frame < 3000 && !holds(); ++frame)
                step();
            EXPECT_TRUE(holds());
        };

        RunFor(10);
        stepUntil([&] { return speed * direction > PeakSpeed - 1; });
        // Two frames in which no game time passes come right before the loop is allowed, and must
        // not upset the speed it takes over.
        Time::SetScale(0);
        Step(2);
        Time::SetScale(1);
        Get<DebugRideConstraint>().value = true;
        stepUntil([&] { return std::abs(hinge.Angle()) > 179.5f; });
        // Over the top the loop runs at a quarter of the peak speed, 46 / 4 = 11.5° a second, with
        // the sign it had at the bottom.
        EXPECT_NEAR(speed, direction * PeakSpeed / 4, 0.5f);

        Get<DebugRideConstraint>().value = false;
        // The speed changes sign where the swing turns, so the angle read right after is the peak
        // of the first swing, on the side the loop was heading for.
        stepUntil([&] { return speed * direction < -1; });
        EXPECT_NEAR(hinge.Angle(), direction * 92, 0.2f);
    }
}

TEST_F(SceneTest, ALoopEndsAtTheNextPassThoughLongFramesStepOverTheBottom)
{
    Load(R"(local input = SimpleFloatValueProvider { _inputValue = 1 }
        local loop, hinge = DebugRideConstraint {}, HingeJoint { axis = { 0, 0, 1 } }
        return { Object "Swing" { input, loop, hinge, Meteor_SinToContinuousHandOver { valueProvider = input, speed = 2,
            axisToRotateAround = { 0, 0, 1 }, constraintThatAllowsLoop = loop, jointForMeasuringAngle = hinge } } })");
    // 184° a second at the bottom make 18° a frame.
    constexpr float LongFrame = 0.1f;
    const auto height = [&] { return std::abs(Get<HingeJoint>().Angle()); };
    RunFor(10);
    for (int round = 0; round < 4; ++round) {
        Get<DebugRideConstraint>().value = true;
        // The range around the top, 170° to 190°, is 20° wide, so a frame of 18.4° cannot step
        // over it. The range below 20° is 40° wide.
        ASSERT_TRUE(RunUntil([&] { return height() > 170; }, 20, LongFrame));
        Get<DebugRideConstraint>().value = false;
        ASSERT_TRUE(RunUntil([&] { return height() < 20; }, 20, LongFrame));
        // Fifty frames are 5 s, more than one full swing of 2π / 2 ≈ 3.1 s. A loop that had missed
        // its end would climb past 92° within them.
        for (int frame = 0; frame < 50; ++frame) {
            Step(1, LongFrame);
            ASSERT_LT(height(), 93) << "round " << round;
        }
    }
}

/// A swing of 92° at one radian a second, which passes the bottom at 92° a second.
struct LoopingSwing : SceneTest {
    LoopingSwing()
    {
        Load(R"(local input = SimpleFloatValueProvider { _inputValue = 1 }
            local loop, hinge = DebugRideConstraint {}, HingeJoint { axis = { 0, 0, 1 } }
            return { Object "Swing" { input, loop, hinge, Meteor_SinToContinuousHandOver { valueProvider = input, speed = 1,
                axisToRotateAround = { 0, 0, 1 }, constraintThatAllowsLoop = loop, jointForMeasuringAngle = hinge } } })");
        // Ten seconds are over one and a half periods of 2π ≈ 6.3 s.
        RunFor(10);
    }

    float Height() { return std::abs(Get<HingeJoint>().Angle()); }
    void AllowLoop(bool allowed) { Get<DebugRideConstraint>().value = allowed; }
    /// In degrees a second.
    float SpeedInNextFrame()
    {
        const float before = Get<HingeJoint>().Angle();
        Step();
        return std::abs(DeltaAngle(before, Get<HingeJoint>().Angle())) / FrameTime;
    }
};

TEST_F(LoopingSwing, ALoopThatBeginsJustAfterALongFrameIsNoFasterForIt)
{
    ASSERT_TRUE(RunUntil([&] { return Height() > 80; }));
    ASSERT_TRUE(RunUntil([&] { return Height() < 10; }));
    // The long frame moves the swing by about 9°. Dividing that by the time of an ordinary frame
    // would start the loop far faster than 92° a second.
    Step(1, 0.1f);
    Step();
    AllowLoop(true);
    EXPECT_NEAR(SpeedInNextFrame(), 92, 5);
}

TEST_F(LoopingSwing, ALoopThatBeginsJustAsTheLastOneEndsGoesOnAtTheSpeedOfTheSwing)
{
    for (int frames = 0; frames < 5; ++frames) {
        ASSERT_TRUE(RunUntil([&] { return Height() > 60; }));
        AllowLoop(true);
        ASSERT_TRUE(RunUntil([&] { return Height() > 170; }, 20));
        AllowLoop(false);
        ASSERT_TRUE(RunUntil([&] { return Height() < 1; }, 20));
        // The loop is allowed again zero to four frames after the bottom. The swing has hardly
        // slowed by then: at 8° it still does 92 * √(1 - (8 / 92)²) ≈ 91.7° a second.
        Step(frames);
        AllowLoop(true);
        EXPECT_NEAR(SpeedInNextFrame(), 92, 5) << frames << " frames after the bottom";
        AllowLoop(false);
        RunFor(15);
    }
}

} // namespace
