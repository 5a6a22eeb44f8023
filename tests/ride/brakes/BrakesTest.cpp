/*
 * Checks hinge brakes on a gondola that hangs from an arm, by what the hinge's angle, spring,
 * limits and motor do over simulated time. LoadGondola builds the scene around a piece of Lua for
 * the brake under test, TurnArm brings the hinge to an angle, and SetBrake feeds the input that
 * the brake element follows. The last two tests load scenes of their own. A test that loads more
 * than one scene calls Restart before each.
 */
#include "ride/brakes/Brakes.h"

#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/values/OperatorInputs.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace rides;

namespace {

struct HingeBrakes : SceneTest {
    /// A gondola of 10 kg, 1 m under its hinge on an arm. `brake` is the element's table up to its last fields.
    void LoadGondola(std::string_view brake, float damper = 20)
    {
        // `brake` is an opened Lua table, so it must end in its brace or a comma. It may name the
        // local `standby`; only then does `brake.standbyDamper` put that component into the scene.
        // Doubled braces are fmt's way to write single ones.
        Load(fmt::format(R"(
            local input = SimpleFloatValueProvider {{}}
            local hinge = HingeJoint {{ axis = {{ 0, 0, 1 }}, spring = {{ damper = {} }} }}
            local stands = DebugRideConstraint {{ value = true }}
            local standby = DampenHingesWhenMotorStandby {{ constraint = stands, hinges = {{ hinge }} }}
            local brake = {} valueProvider = input, timeStretch = 0.2, targetHingeJoints = {{ hinge }} }}
            return {{ Object "Arm" {{ input, brake, stands, brake.standbyDamper or {{}},
                Object "Gondola" {{ RigidBody {{ mass = 10 }}, BoxCollider {{ center = {{ 0, -1, 0 }} }}, hinge }} }} }})",
                         damper, brake));
    }

    void SetBrake(float value, float seconds = 1)
    {
        // The element has a timeStretch and need not reach the value at once, so time must run
        // before the hinge is read.
        Get<SimpleFloatValueProvider>().SetInputValue(value);
        RunFor(seconds);
    }
    /// Turns the arm slowly, and lets the gondola settle.
    void TurnArm(float degrees)
    {
        // A turn of 90 degrees goes in steps of 0.3, since a single jump would set the gondola
        // swinging hard.
        for (int frame = 0; frame < 300; ++frame) {
            Get("Arm").GetTransform().Rotate(Vector3{0, 0, degrees / 300});
            Step();
        }
        RunFor(10);
    }
    // The object is named because the airship scene has a second hinge, on its arm.
    HingeJoint& Hinge() { return Get<HingeJoint>("Gondola"); }
};

TEST_F(HingeBrakes, ABrakedGondolaTurnsWithItsArmAndHangsAgainWhenReleased)
{
    for (const char* brake : {"BrakeRideElement {", "LimitBrakeRideElement { dampingWhenBrakeOn = 20,",
                              "CurrentPositionLimitBrakeRideElement { dampingWhenBrakeOn = 20,"}) {
        SCOPED_TRACE(brake);
        Restart();
        LoadGondola(brake);
        TurnArm(30);
        SetBrake(1);
        TurnArm(90);
        // Hanging free under an arm at 30 degrees, the gondola stands at -30 to it. Braked, it
        // keeps that angle while the arm goes on to 120; released, it hangs straight again, at
        // -120.
        EXPECT_NEAR(Hinge().Angle(), -30, 0.2f);
        SetBrake(0, 15);
        EXPECT_NEAR(Hinge().Angle(), -120, 0.2f);
    }
}

TEST_F(HingeBrakes, DamperAndSpringFollowTheValue)
{
    LoadGondola("SpringBrakeRideElement { dampingWhenBrakeOn = 120, initialSpring = 4, springWhenBrakeOn = 44,");
    SetBrake(0.25f);
    // Both values lie a quarter of the way from released to braked: 4 + 0.25 * (44 - 4) = 14, and
    // 20 + 0.25 * (120 - 20) = 45, where 20 is the hinge's own damper.
    EXPECT_EQ(Hinge().Spring(), (HingeSpring{.stiffness = 14, .damper = 45}));
}

TEST_F(HingeBrakes, ReleasingHandsTheHingesBackToTheStandbyDamper)
{
    for (const float damper : {3.0f, 0.0f}) {
        Restart();
        LoadGondola("BrakeRideElement { standbyDamper = standby,", damper);
        SetBrake(0);
        // While the motor stands by, the hinge has ten times its own damper, 30 for 3. A release
        // must return to that value and not to the plain 3, which comes back only when the
        // constraint ends.
        EXPECT_EQ(Hinge().Spring().damper, damper * 10);
        SetBrake(1);
        EXPECT_EQ(Hinge().Spring().damper, LargestFloat);
        SetBrake(0);
        EXPECT_EQ(Hinge().Spring().damper, damper * 10);
        Get<DebugRideConstraint>().value = false;
        Step(2);
        EXPECT_EQ(Hinge().Spring().damper, damper);
    }
}

TEST_F(HingeBrakes, OnlyAFullBrakeTakesTheWeightOff)
{
    LoadGondola("BrakeRideElement { deactivateGravityWhenBreakOn = true, reduceMassWhenBreakOn = true,");
    const RigidBody& body = Get<RigidBody>();
    // 0.99 between two full brakes shows that the least release restores everything, and that a
    // second grab does not take the reduced mass for the original.
    for (const float value : {1.0f, 0.99f, 1.0f, 0.0f}) {
        SetBrake(value);
        EXPECT_EQ(body.UsesGravity(), value != 1);
        EXPECT_EQ(body.Mass(), value == 1 ? 0.1f : 10);
        EXPECT_TRUE(Near(body.CenterOfMass(), value == 1 ? Vector3::Zero : Vector3::Down));
    }
}

TEST_F(HingeBrakes, BetweenItsThresholdsALockGrabsAndSlipsInTurns)
{
    LoadGondola("LimitBrakeRideElement {");
    // The second number is how many of ten frames must find the limits in use: none at 0.5, every
    // other one in sum at 0.6, all at 0.8.
    for (const auto& [value, lockedFrames] : {std::pair{0.5f, 0}, {0.6f, 5}, {0.8f, 10}}) {
        SetBrake(value);
        int locked = 0;
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            locked += Hinge().UsesLimits();
        }
        EXPECT_EQ(locked, lockedFrames) << value;
    }
}

TEST_F(HingeBrakes, AHingePushedAcrossTheSeamIsLedBackTheShortWay)
{
    LoadGondola("CurrentPositionLimitBrakeRideElement { lockSpeed = 20,");
    TurnArm(-175);
    SetBrake(1);
    // The element is switched off so that it leaves the limits alone while equal ones pin the
    // hinge at -170, which is 15 degrees from 175 across the seam.
    Get<BrakeRideElement>().SetEnabled(false);
    Hinge().SetLimits({-170, -170});
    RunFor(1);
    Get<BrakeRideElement>().SetEnabled(true);
    RunFor(0.2f);
    // 0.2 seconds at 20 degrees a second allow 4 degrees, from -170 to -174. The short way is done
    // after 0.75 seconds; the long one, 345 degrees, would take over 17.
    EXPECT_NEAR(Hinge().Angle(), -172, 2.1f) << "no faster than 20 degrees a second";
    RunFor(2);
    EXPECT_NEAR(Hinge().Angle(), 175, 1.2f);
}

TEST_F(HingeBrakes, EachLockOfAZeroPositionBrakeIsAGlideOfItsOwn)
{
    LoadGondola("ZeroPositionLimitBrakeRideElement { lockAngle = 10, lockSpeed = 4,");
    for (const float hanging : {-70.0f, -140.0f}) {
        TurnArm(70);
        // Full at once, the element starts its glide without first climbing to the value. SetBrake
        // then gives the input the same value, so that it does not fall back.
        Get<BrakeRideElement>().OverrideCurrentRelativeValue(1);
        SetBrake(1, 2);
        // The glides span 80 and 150 degrees, yet both must be half way after two seconds, at -30
        // and -65. A start kept from the first lock would miss the second figure.
        EXPECT_NEAR(Hinge().Angle(), (hanging + 10) / 2, 2);
        RunFor(3);
        EXPECT_NEAR(Hinge().Angle(), 10, 1);
        SetBrake(0);
    }
}

TEST_F(HingeBrakes, WithoutHingesABrakeDoesNothing)
{
    Load(R"(local input = SimpleBoolValueProvider { _inputValue = true }
        return { Object "Brake" { input, ZeroPositionLimitBrakeRideElement { valueProvider = input } } })");
    RunFor(2);
    // The value still climbs to 1: the missing hinges must not stop the element itself.
    EXPECT_EQ(Get<BrakeRideElement>().CurrentRelativeValue(), 1);
}

TEST_F(HingeBrakes, TheAirshipBrakeEngagesSmoothlyAndLetsGoAtOnce)
{
    Load(R"(local input = SimpleFloatValueProvider {}
        local arm = HingeJoint { motor = { targetVelocity = 40 } }
        local cabin = HingeJoint { motor = { force = 500 } }
        return { Object "Arm" { arm }, Object "Gondola" { cabin, input,
            FlyingZeppelin_BrakeController { valueProvider = input, hingeJoint = cabin, counterEngine = arm } } })");
    SetBrake(1, 0.3f);
    EXPECT_TRUE(Hinge().UsesMotor());
    // The cabin's motor is to take over the arm's 40, but after 0.3 seconds it must be below half
    // of that. Its own force of 500 stays untouched.
    EXPECT_LT(Hinge().Motor().targetVelocity, 20);
    RunFor(2);
    EXPECT_EQ(Hinge().Motor(), (HingeMotor{.targetVelocity = 40, .force = 500}));
    // One frame at half value is enough to switch the motor off, with no way down as slow as the
    // way up.
    SetBrake(0.5f, FrameTime);
    EXPECT_FALSE(Hinge().UsesMotor());
}

} // namespace
