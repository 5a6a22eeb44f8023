/*
 * Runs hinged bodies in small scenes and compares the angles they reach with angles worked out
 * from weight, torque and speed. A test loads a scene from text, changes bodies, hinges or
 * carriers between frames, steps the engine and reads the outcome. The Hinges fixture supplies the
 * pendulum, the lock and the angle range that several tests share, while Turner moves a carrier
 * through its transform, as game code does, instead of through physics.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

constexpr float G = 9.81f;

/// Turns its object as a ride's motor does, gathering speed over five seconds.
struct Turner : Component {
    static void Describe(Fields<Turner>& fields)
    {
        fields.Optional("speed", &Turner::speed);
        fields.Optional("when", &Turner::when);
    }

    // The three callbacks all call turn, but only the one that `when` names passes the check, so a
    // test can choose where in a frame the carrier moves.
    void OnFrame() override { turn(when == "frame"); }
    void OnLateFrame() override { turn(when == "late"); }
    void OnPhysicsStep() override { turn(when == "step"); }
    void turn(bool now)
    {
        if (!now)
            return;
        // The share climbs from 0 to 1 over five seconds and stays there. At full speed from the
        // start, the carrier would jerk its bodies into a swing.
        share = MoveTowards(share, 1, Time::Delta() / 5);
        GetTransform().Rotate(speed * share * Time::Delta());
    }

    Vector3 speed;
    std::string when = "frame";
    float share = 0;
};

struct Hinges : SceneTest {
    /// A small weight of 10 kg, 2 m under a hinge about z.
    void LoadPendulum(std::string_view hingeFields = {})
    {
        // The sphere sets the centre of mass 2 m below the hinge, and its 1 cm radius adds next to
        // nothing, so the inertia about the hinge is 10 · 2² = 40 kg m². The extra fields land
        // inside the HingeJoint; doubled braces are single ones after fmt.
        Load(fmt::format(R"(return {{ Object "Frame" {{ position = {{ 0, 5, 0 }}, Object "Bob" {{
            RigidBody {{ mass = 10, angularDrag = 0 }}, SphereCollider {{ center = {{ 0, -2, 0 }}, radius = 0.01 }},
            HingeJoint {{ axis = {{ 0, 0, 1 }}, {} }} }} }} }})",
                         hingeFields));
    }

    HingeJoint& Hinge() { return Get<HingeJoint>("Bob"); }
    RigidBody& Body() { return Get<RigidBody>("Bob"); }
    void Lock(float degrees)
    {
        // Equal limits leave the hinge a single angle, until a test calls SetUseLimits(false).
        Hinge().SetLimits({degrees, degrees});
        Hinge().SetUseLimits(true);
    }
    /// The least and the greatest angle over a time.
    std::pair<float, float> Range(float seconds)
    {
        // Starting from the infinities, the first reading replaces both ends. The angle before the
        // first step is not counted.
        std::pair range{Infinity, -Infinity};
        for (float t = 0; t < seconds; t += FrameTime) {
            Step();
            range = {std::min(range.first, Hinge().Angle()), std::max(range.second, Hinge().Angle())};
        }
        return range;
    }
};

TEST_F(Hinges, AChairSwingsOutToWhereGravityBalancesTheCentrifugalForce)
{
    // tan a = w² (4 + 3 sin a) / g, at a quarter turn a second
    float expected = 0;
    // The angle stands on both sides, so it is found by repetition: from 0 it goes to 45.2°,
    // 57.0°, 58.6° and settles at about 58.8°.
    for (int i = 0; i < 50; ++i)
        expected = std::atan(Pi * Pi / 4 * (4 + 3 * std::sin(expected)) / G);

    struct Case {
        float evenFrame, oddFrame, timeScale;
        const char* when = "frame";
    };
    // Long, short and alternating frames, tripled time and turns from the other callbacks must all
    // lead to the same angle.
    for (const Case c : {Case{1 / 60.0f, 1 / 60.0f, 1}, Case{1 / 15.0f, 1 / 15.0f, 1}, Case{1 / 60.0f, 1 / 60.0f, 3},
                         Case{1 / 15.0f, 1 / 15.0f, 3}, Case{1 / 144.0f, 1 / 17.0f, 1},
                         Case{1 / 60.0f, 1 / 23.0f, 1, "step"}, Case{1 / 60.0f, 1 / 23.0f, 1, "late"}}) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", c.evenFrame, c.oddFrame, c.timeScale, c.when));
        Restart();
        Register<Turner>();
        // The ring's scale of 2 puts the hinge 4 m from the axis, and the bob's own 0.5 cancels
        // it, so the weight hangs 3 m below: the 4 and the 3 of the formula.
        Load(fmt::format(R"(return {{ Object "Ring" {{ position = {{ 150, 8, -90 }}, scale = 2,
            Turner {{ speed = {{ 0, 90, 0 }}, when = "{}" }},
            Object "Bob" {{ position = {{ 2, 0, 0 }}, scale = 0.5,
                RigidBody {{ mass = 80 }}, SphereCollider {{ center = {{ 0, -3, 0 }}, radius = 0.05 }},
                HingeJoint {{ axis = {{ 0, 0, 1 }}, spring = {{ damper = 900 }} }} }} }} }})",
                         c.when));
        Time::SetScale(c.timeScale);
        for (int frame = 0; Time::Now() < 25; ++frame) {
            Step(1, frame % 2 == 0 ? c.evenFrame : c.oddFrame);
            // Five seconds of gathering speed and fifteen for the damper to calm the swing come
            // first; after that every frame must hold the angle.
            if (Time::Now() > 20) {
                ASSERT_NEAR(Hinge().Angle(), Degrees(expected), 0.5f);
                const Transform& chair = Hinge().GetTransform();
                // Seen from the ring, the hinge may not drift, and the chair may lean only about
                // z, without trailing behind the turn.
                ASSERT_TRUE(Near(chair.LocalPosition(), {2, 0, 0}, 1e-3f));
                ASSERT_TRUE(NearRotation(chair.LocalRotation(), Quaternion::Euler(0, 0, Degrees(expected)), 0.5f));
            }
        }
    }
}

TEST_F(Hinges, NestedArmsRunTenMinutesWithoutAGap)
{
    Register<Turner>();
    // The car lies beside its carrier in the tree, and before it.
    Load(R"(
        local cross = Object "Cross" { position = { 3, 0, 0 }, Turner { speed = { 0, -170, 0 } },
            Object "Yoke" { position = { 2, 0, 0 }, RigidBody {}, HingeJoint { axis = { 0, 1, 0 } } } }
        return {
            Object "Car" { position = { 10, 9, 0 }, RigidBody { mass = 200 }, BoxCollider { center = { 0.2, 0, 0 } },
                HingeJoint { connectedTo = cross:find "Yoke", anchor = { 0, 1, 0 }, spring = { damper = 20 } } },
            Object "Arm" { position = { 0, 10, 0 }, Turner { speed = { 0, 0, 35 } },
                Object "Table" { position = { 5, 0, 0 }, Turner { speed = { 0, 80, 0 } }, cross } } })");
    const Transform& car = Get("Car").GetTransform();
    const Transform& yoke = Get("Yoke").GetTransform();
    float fastest = 0;
    while (Time::Now() < 600) {
        // At 24 frames a second this makes 14400 frames, enough for a small error per frame to add
        // up to a visible gap.
        Step(1, 1 / 24.0f);
        // Car's anchor and Yoke start at the same point: 9 + 1 = 10 m up, and 5 + 3 + 2 = 10 m
        // out.
        ASSERT_TRUE(Near(car.TransformPoint({0, 1, 0}), yoke.Position(), 1e-3f));
        // Car's hinge names no axis and so turns about x, which both sides must keep in common.
        ASSERT_TRUE(Near(car.Right(), yoke.Right(), 1e-3f));
        ASSERT_TRUE(Near(yoke.LocalPosition(), {2, 0, 0}, 1e-3f));
        fastest = std::max(fastest, Get<RigidBody>("Car").AngularVelocity().Length());
    }
    // The car must really be swung about, yet not run away: the turners together make at most 35 +
    // 80 + 170 = 285° a second, about 5 rad/s.
    EXPECT_GT(fastest, 3);
    EXPECT_LT(fastest, 40);
}

TEST_F(Hinges, AGondolaHangsStraightUnderAGameTurnedCrossOnAMotorDrivenArm)
{
    Load(R"(return { Object "Arm" { RigidBody { mass = 50 },
        HingeJoint { axis = { 0, 0, 1 }, useMotor = true, motor = { targetVelocity = 10, force = 1e5 } },
        Object "Cross" { position = { 0, -6, 0 },
            Object "Bob" { RigidBody { centerOfMass = { 0, -1, 0 } },
                HingeJoint { axis = { 0, 0, 1 }, spring = { damper = 0.5 } } } } } })");
    RunFor(6);
    // Cross has no body, so this degree reaches Bob's hinge through the transform alone.
    Get("Cross").GetTransform().Rotate(Vector3{0, 0, 1});
    RunFor(6);
    EXPECT_NEAR(Get<HingeJoint>("Arm").Angle(), 120, 0.5f);
    // The motor makes 10° · 12 s = 120°, and Cross adds 1°. To hang straight, Bob must turn back
    // by the sum; the damper drags it along a little, hence the wider tolerance.
    EXPECT_NEAR(Hinge().Angle(), -121, 2.5f);
}

TEST_F(Hinges, APendulumKeepsThePeriodOfItsLength)
{
    LoadPendulum();
    Body().AddAngularImpulse({0, 0, 1});
    // 1 Nms on 10 kg at 2 m is 0.025 rad/s, and the amplitude is that over the angular frequency.
    const float frequency = std::sqrt(G / 2);
    const float quarter = Pi / 2 / frequency;
    // Nine quarters are two whole periods and one quarter, which ends at the positive extreme; two
    // more quarters lead to the negative one. An error in the period would show as a smaller
    // angle.
    RunFor(quarter * 9);
    EXPECT_NEAR(Hinge().Angle(), Degrees(0.025f / frequency), 0.01f);
    RunFor(quarter * 2);
    EXPECT_NEAR(Hinge().Angle(), -Degrees(0.025f / frequency), 0.01f);
}

TEST_F(Hinges, SpringsAndForcesSettleWhereTheyBalanceTheWeight)
{
    const float weightTorque = 10 * G * 2;
    LoadPendulum("spring = { damper = 150 }");
    // At 30° the weight pulls with sin 30° = 0.5 of its full torque, and the spring, still 60°
    // short of its target, is made just stiff enough to match that.
    Hinge().SetSpring({.stiffness = weightTorque * 0.5f / Radians(60), .damper = 150, .targetAngle = 90});
    RunFor(10);
    EXPECT_NEAR(Hinge().Angle(), 30, 0.1f);

    Hinge().SetSpring({.damper = 150});
    // A local force turns with the bob and stays square to the arm, so it balances the weight
    // where sin a equals sin 45°, on the negative side.
    Get("Bob").Add<ConstantForce>().SetLocalForce({-10 * G * std::sin(Radians(45)), 0, 0});
    RunFor(15);
    EXPECT_NEAR(Hinge().Angle(), -45, 0.1f);
}

TEST_F(Hinges, ADamperOfTheLargestFloatHolds)
{
    for (const float damper : {LargestFloat, Infinity}) {
        Restart();
        LoadPendulum();
        Hinge().SetSpring({.damper = damper});
        for (int frame = 0; frame < 600; ++frame) {
            // 600 frames of 0.15° carry the frame through 90°, where the weight pulls hardest. The
            // hinge must neither give way nor turn the huge damper into a number that is not
            // finite.
            Get("Frame").GetTransform().Rotate(Vector3{0, 0, 0.15f});
            Step();
        }
        RunFor(10);
        EXPECT_NEAR(Hinge().Angle(), 0, 0.05f);
    }
}

TEST_F(Hinges, ALockGlidesThroughTheSeamAtHalfATurn)
{
    LoadPendulum();
    for (float target = 0; target < 400; target += 0.5f) {
        // DeltaAngle folds the target into half a turn either way: 190 becomes -170.
        Lock(DeltaAngle(0, target));
        Step();
        ASSERT_NEAR(DeltaAngle(target, Hinge().Angle()), 0, 1.1f) << target;
    }
    Lock(170);
    RunFor(1);
    // The short way from 170 to -170 is 20° through the seam. Going back through 0 would bring the
    // absolute angle below 169.9.
    Lock(-170);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_GT(std::abs(Hinge().Angle()), 169.9f);
    }
    EXPECT_NEAR(Hinge().Angle(), -170, 0.01f);
}

TEST_F(Hinges, WideLimitsStopTheSwingAndLetItFallBack)
{
    LoadPendulum("useLimits = true, limits = { min = -10, max = 30 }");
    // 80 Nms on 40 kg m² give 2 rad/s, enough to swing to about 54° if the limit at 30° did not
    // stop it.
    Body().AddAngularImpulse({0, 0, 80});
    const auto [least, greatest] = Range(3);
    EXPECT_NEAR(greatest, 30, 1);
    EXPECT_NEAR(least, -10, 1);

    // This range reaches past the seam at 180. The body is lifted into it, and its weight then
    // rests it on the lower end.
    Hinge().SetLimits({100, 200});
    RunFor(5);
    EXPECT_NEAR(Hinge().Angle(), 100, 0.5f);
}

TEST_F(Hinges, AMotorLiftsNoMoreThanItsForceAndAFreeSpinningOneNeverBrakes)
{
    LoadPendulum("useMotor = true, spring = { damper = 150 }");
    // Half of the weight's greatest torque holds the bob where sin a = 0.5, so the motor stalls at
    // 30°.
    Hinge().SetMotor({.targetVelocity = 90, .force = 10 * G * 2 * 0.5f});
    RunFor(15);
    EXPECT_NEAR(Hinge().Angle(), 30, 0.1f);

    Hinge().SetSpring({});
    Body().SetUseGravity(false);
    Hinge().SetMotor({.targetVelocity = -90, .force = Infinity});
    RunFor(1);
    EXPECT_TRUE(Near(Body().AngularVelocity(), {0, 0, -Pi / 2}, 0.01f));
    // The body already turns at 90° a second in the motor's direction. With freeSpin the slower
    // target may not hold it back.
    Hinge().SetMotor({.targetVelocity = -10, .force = Infinity, .freeSpin = true});
    RunFor(1);
    EXPECT_TRUE(Near(Body().AngularVelocity(), {0, 0, -Pi / 2}, 0.05f));
}

TEST_F(Hinges, MovingTheCentreOfMassKeepsAnchorAndAngleZero)
{
    LoadPendulum("spring = { damper = 100 }");
    Lock(70);
    RunFor(1);
    Hinge().SetUseLimits(false);
    // With the centre of mass on the hinge the weight has no lever, so the bob stays at 70° after
    // the lock is gone, whatever its mass.
    Body().SetCenterOfMass(Vector3::Zero);
    Body().SetMass(20);
    RunFor(2);
    EXPECT_NEAR(Hinge().Angle(), 70, 0.1f);

    // Turned by 45°, the point (-1, -1) lies straight below the hinge.
    Body().SetCenterOfMass(Vector3{-1, -1, 0});
    RunFor(10);
    EXPECT_NEAR(Hinge().Angle(), 45, 0.1f);
    // Without a set value the centre comes from the collider again.
    Body().SetCenterOfMass(std::nullopt);
    RunFor(20);
    EXPECT_TRUE(Near(Body().CenterOfMass(), {0, -2, 0}));
    EXPECT_NEAR(Hinge().Angle(), 0, 0.2f);
}

TEST_F(Hinges, BodiesAtRestSleepUntilTheirCarrierMoves)
{
    Load(R"(
        local function link(name, y, damper, below)
            return Object(name) { position = { 0, y, 0 }, RigidBody { centerOfMass = { 0, -1, 0 } },
                HingeJoint { axis = { 0, 0, 1 }, spring = { damper = damper } }, below }
        end
        return { Object "Frame" { link("Bob", 0, 20, link("Link", -2, 5)) } })");
    RigidBody& link = Get<RigidBody>("Link");
    RunFor(2);
    EXPECT_TRUE(Body().IsSleeping() && link.IsSleeping());
    const unsigned version = link.GetTransform().PoseVersion();
    // Writing back values that are already set may not wake the bodies; the unchanged pose version
    // shows that Link was not moved either.
    Hinge().SetSpring(Hinge().Spring());
    Body().SetMass(Body().Mass());
    RunFor(0.5f);
    EXPECT_TRUE(Body().IsSleeping());
    EXPECT_EQ(link.GetTransform().PoseVersion(), version);

    // Both links must wake, though only Bob hangs on Frame directly. Hanging straight again, Bob
    // has turned back by the 2°.
    Get("Frame").GetTransform().Rotate(Vector3{0, 0, 2});
    Step(3);
    EXPECT_FALSE(Body().IsSleeping() || link.IsSleeping());
    EXPECT_TRUE(RunUntil([&] { return Body().IsSleeping() && link.IsSleeping(); }, 20));
    EXPECT_NEAR(Hinge().Angle(), -2, 0.1f);
}

TEST_F(Hinges, ARideThatIsPutElsewhereFlingsNothing)
{
    LoadPendulum();
    RunFor(0.5f);
    // A jump of 300 m within one frame may not count as speed, or the bob would be flung round.
    Get("Frame").GetTransform().SetPosition({300, 5, -70});
    const auto [least, greatest] = Range(2);
    EXPECT_LT(greatest - least, 0.1f);
}

TEST_F(Hinges, AHingeKeepsItsCarrierAndItsZeroThroughReparentingAndAPause)
{
    LoadPendulum("spring = { damper = 150 }");
    Transform& frame = Get("Frame").GetTransform();
    Transform& bob = Get("Bob").GetTransform();
    // Out of Frame's tree, the bob must still hang on Frame and follow its later move of 0.1 m.
    bob.SetParent(nullptr);
    Lock(40);
    RunFor(1);
    Get("Bob").SetActive(false);
    Step(5);
    // Had the hinge taken its zero anew here, at 40°, the hanging bob would read -40 instead of 0.
    Get("Bob").SetActive(true);
    Hinge().SetUseLimits(false);
    frame.Translate({0.1f, 0, 0});
    RunFor(10);
    EXPECT_NEAR(Hinge().Angle(), 0, 0.2f);
    EXPECT_TRUE(Near(bob.Position(), {0.1f, 5, 0}));

    // Put elsewhere while it is off, as a cloner does, it hangs there.
    Get("Bob").SetActive(false);
    bob.SetPosition({7, 5, 0});
    Get("Bob").SetActive(true);
    RunFor(1);
    EXPECT_TRUE(Near(bob.Position(), {7, 5, 0}));
}

TEST_F(Hinges, ABodyFallsWhenItsCarrierIsDestroyed)
{
    LoadPendulum();
    // The bob leaves the tree first so that it does not go down with Frame. Get without a name
    // relies on there being one body, so it comes before the second is added.
    Get<RigidBody>().GetTransform().SetParent(nullptr);
    Get("Frame").Add<RigidBody>().SetUseGravity(false);
    Step(3);
    Destroy(Get("Frame"));
    RunFor(1);
    // A free fall of one second covers about 4.9 m, from a height of 5 m.
    EXPECT_LT(Get("Bob").GetTransform().Position().y, 1);
}

TEST_F(Hinges, WithoutASimulatedBodyAHingeMeasuresHowTheGameTurnedIt)
{
    Load(R"(return { Object "Bob" { rotation = { 0, 30, 0 }, RigidBody { isKinematic = true }, HingeJoint {} } })");
    // Beyond half a turn the angle wraps: 200 - 360 = -160. The 30° it was loaded with belong to
    // the zero.
    Get("Bob").GetTransform().Rotate(Vector3{200, 0, 0});
    Step(3);
    EXPECT_NEAR(Hinge().Angle(), -160, 1e-3f);
}

TEST_F(Hinges, WhatIsNotFiniteIsRefusedOnceAndTheHingeGoesOn)
{
    const float nan = std::nanf("");
    LoadPendulum("spring = { damper = 150 }");
    Step(3);
    Transform& frame = Get("Frame").GetTransform();
    frame.SetLocalPosition({nan, 0, 0});
    Hinge().SetLimits({nan, nan});
    Hinge().SetSpring({.damper = nan});
    Body().SetMass(nan);
    Body().AddImpulse({Infinity, 0, 0});
    Step(10);
    EXPECT_EQ(log.TakeErrors("Frame: physics refuses"), 1);
    // Two bad values went to the hinge and two to the body, and ten steps passed, yet only two
    // errors may be logged.
    EXPECT_EQ(log.TakeErrors("Frame/Bob"), 2);

    frame.SetLocalPosition({0, 5, 0});
    Lock(20);
    RunFor(1);
    EXPECT_TRUE(NearRotation(Get("Bob").GetTransform().Rotation(), Quaternion::Euler(0, 0, 20), 0.1f));
}

TEST_F(Hinges, ImpossibleContentFailsToLoad)
{
    // An axis without direction, a name in place of an object, no mass and a negative drag must
    // each make loading fail.
    for (const char* component : {"HingeJoint { axis = 0 }", "HingeJoint { connectedTo = 'Child' }",
                                  "RigidBody { mass = 0 }", "RigidBody { drag = -1 }"})
        EXPECT_FALSE(TryLoad(fmt::format("return {{ Object 'A' {{ {}, Object 'Child' {{}} }} }}", component)));
}

} // namespace
