/*
 * Checks small motion components, such as followers, constraints, hinge helpers and animation
 * playback, by loading a Lua scene, stepping frames and reading transforms or physics state back.
 * Many cases share LoadPart, which puts the given components on an object with a known pose
 * beneath a moved and turned parent, so that mixing up local and world values changes the result.
 * Other cases build their own scene because they need several linked objects. Since physics and
 * scripts act during steps, changes made by a test show only after the next Step or RunFor.
 */
#include "engine/input/Input.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "ride/elements/AbstractControlableRideElement.h"
#include "ride/helpers/InterpolateAnimatorStatePlayback.h"
#include "ride/values/OperatorInputs.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace rides;

namespace {

struct MotionHelpers : SceneTest {
    // Names may be plain or a path such as "Parent/Part".
    Transform& At(std::string_view name) { return Get(name).GetTransform(); }

    /// "Part" at (1, 1, 1), turned by 10° about x, under a parent 10 m up that is turned by 20° about y; and "Source"
    /// at (4, 5, 6), turned by 50° about y.
    void LoadPart(std::string_view helper)
    {
        // Callers loop over helpers, so the earlier scene has to go before the same names are
        // loaded again.
        Restart();
        // The doubled braces are literal ones for fmt, and the single pair takes the helper text.
        // Because `source` is a Lua local, that text can refer to the object directly instead of
        // by path.
        Load(fmt::format(R"(
            local source = Object "Source" {{ position = {{ 4, 5, 6 }}, rotation = {{ 0, 50, 0 }} }}
            return {{ source, Object "Parent" {{ position = {{ 0, 10, 0 }}, rotation = {{ 0, 20, 0 }},
                Object "Part" {{ position = 1, rotation = {{ 10, 0, 0 }}, {} }} }} }})",
                         helper));
    }
};

TEST_F(MotionHelpers, EachFollowerTakesWhatItIsSetToAndLeavesTheRest)
{
    // Source's world position minus the parent's is (4, -5, 6). Turning it back by the parent's 20
    // degrees gives the local position that a world copy has to produce.
    const Vector3 sourceFromParent = Quaternion::Euler(0, -20, 0) * Vector3{4, -5, 6};
    // Part sits at (1, 1, 1) in its parent, so this is the direction to Source in the parent's
    // frame, from which the look-at case gets its yaw.
    const Vector3 towardsSource = sourceFromParent - Vector3::One;
    struct Case {
        const char* helper;
        Vector3 position;
        Vector3 angles;
    };
    // Values where local and world differ: height 5 is -5 under a parent at 10, and a yaw of 50 is
    // 30 under one turned by 20. The deferred copy closes 30 / 60, half of the gap, per frame,
    // which leaves a quarter after two. The ratio case adds 50 * -0.5 to the 10 degrees about x,
    // giving -15. Local height 1 of 4 yields a quarter of 40 degrees, and 1 of 0.5 is held at the
    // end position.
    for (const Case& c : std::initializer_list<Case>{
             {"CopyYPos { source = source }", {1, -5, 1}, {10, 0, 0}},
             {"CopyLocalEulerValueAfterReparenting { source = source }", {1, 1, 1}, {10, 30, 0}},
             {"CopyTransformValuesFromOther { source = source, localRotation = false }", {4, 5, 6}, {10, 0, 0}},
             {"CopyTransformValuesFromOther { source = source, takeGlobalValues = true, inFixedUpdate = true }",
              sourceFromParent,
              {0, 30, 0}},
             {"CopyTransformValuesFromOtherDetailed { source = source, positionY = false, rotationX = false }",
              {4, 1, 6},
              {10, 50, 0}},
             {"CopyTransformValuesFromOtherDefered { source = source, localRotation = false, minDeferSpeed = 30, "
              "maxDeferSpeed = 30 }",
              {4 - 3 / 4.0f, 5 - 4 / 4.0f, 6 - 5 / 4.0f},
              {10, 0, 0}},
             {"LockableTransformLookAtTransform { target = source, lockXRotation = true }",
              {1, 1, 1},
              {10, Degrees(std::atan2(towardsSource.x, towardsSource.z)), 0}},
             {"LockedLocalPosition { lockZ = true }, LockedLocalEulerAngles { lockX = true }, "
              "CopyTransformValuesFromOther { source = source }",
              {4, 5, 1},
              {10, 50, 0}},
             {"ApplyRotationWithRatio { source = source, inputAxis = 1, outputAxis = { 1, 0, 0 }, ratio = -0.5 }",
              {1, 1, 1},
              {-15, 0, 0}},
             {"ApplyParentPhysics { tmpTarget = source }", {1, 1, 1}, {10, 0, 0}},
             {"InterpolateRotationAccordingYPos { yToEndInterpolate = 4, localEulersInterpolationEnd = { 0, 0, 40 } }",
              {1, 1, 1},
              {0, 0, 10}},
             {"InterpolatePositionAccordingYPos { yToEndInterpolate = 0.5, localPosInterpolationEnd = { 7, 8, 9 } }",
              {7, 8, 9},
              {10, 0, 0}}}) {
        SCOPED_TRACE(c.helper);
        LoadPart(c.helper);
        // The deferred copy needs exactly two frames for its expected quarter. The other cases
        // have to hold their result when run a second time.
        Step(2);
        EXPECT_TRUE(Near(At("Parent/Part").LocalPosition(), c.position));
        EXPECT_TRUE(NearRotation(At("Part").LocalRotation(), Quaternion::Euler(c.angles)));
    }
}

TEST_F(MotionHelpers, ACopyOnceIsTheOnlyOneAndARigidLocalCopyIsRefused)
{
    // Source is moved after loading but before the first step. A copy made on awake thus still
    // sees (4, 5, 6), while one made on start sees (7, 7, 7). The later move to the origin would
    // reveal any further copy.
    for (const auto& [moment, expected] : {std::pair{"onAwake", Vector3{4, 5, 6}}, {"onStart", Vector3{7, 7, 7}}}) {
        LoadPart(fmt::format("CopyTransformValuesFromOther {{ source = source, {} = true }}", moment));
        At("Source").SetPosition({7, 7, 7});
        Step();
        At("Source").SetPosition({});
        Step();
        EXPECT_EQ(At("Part").LocalPosition(), expected);
    }
    // Rigid movement without takeGlobalValues is reported as an error, and Part has to stay where
    // it was.
    LoadPart("CopyTransformValuesFromOther { source = source, rigid = true }");
    Step();
    EXPECT_EQ(log.TakeErrors("LOCAL RIGID MOVEMENT NOT SUPPORTED"), 2);
    EXPECT_EQ(At("Part").LocalPosition(), Vector3::One);
}

TEST_F(MotionHelpers, SettingsThatWouldDivideByZeroFailToLoad)
{
    // The first two leave out the height that ends the interpolation, by which the current height
    // is divided. The third sets the freedom to 0. "B" exists as a child, so its name can be
    // found.
    for (const char* helper :
         {"InterpolatePositionAccordingYPos {}", "InterpolateRotationAccordingYPos {}",
          "KeepDistanceByRotatingObject { fixPoint1 = 'B', fixPoint2 = 'B', distanceFreedom = 0 }"})
        EXPECT_FALSE(TryLoad(fmt::format("return {{ Object 'A' {{ {}, Object 'B' {{}} }} }}", helper))) << helper;
}

TEST_F(MotionHelpers, ACrownRidesOnItsEccentricAndACylinderStaysInLine)
{
    // "End" lies 2 ahead of an eccentric turned by 45 degrees, which puts the crown at the square
    // root of 2 in both x and z. The crown's own angle is the arm's 30 less the eccentric's 45 and
    // the counter rotation's 10, so -25. From barrel to rod the way is (3, 4, 0) with length 5,
    // hence 0.6 and 0.8, and the rod looks back along the same line.
    Load(R"(return { Object "Rig" {
        Object "Arm" { rotation = { 0, 30, 0 } },
        Object "Eccentric" { rotation = { 0, 45, 0 }, Object "End" { position = { 0, 0, 2 } } },
        Object "Carrier" { Object "Crown" {}, ExzentrerKranzTransform { armRotor = "../Arm", kranzRotator = "Crown",
            exzentrerMotor = "../Eccentric", exzentrerTargetPosition = "../Eccentric/End", counterRotation = { 0, 10, 0 } } },
        Object "Barrel" { position = { 0, -4, 0 } }, Object "Rod" { position = { 3, 0, 0 } },
        MovableHydraulik { outer = "Barrel", outerJoint = "Barrel", inner = "Rod", innerJoint = "Rod" } } })");
    Step();
    EXPECT_TRUE(Near(At("Crown").Position(), {std::sqrt(2.0f), 0, std::sqrt(2.0f)}));
    EXPECT_TRUE(NearRotation(At("Crown").LocalRotation(), Quaternion::Euler(0, -25, 0)));
    EXPECT_TRUE(Near(At("Barrel").Forward(), {0.6f, 0.8f, 0}));
    EXPECT_TRUE(Near(At("Rod").Forward(), {-0.6f, -0.8f, 0}));
}

TEST_F(MotionHelpers, AnElbowKeepsItsHandAtTheDistanceOfTheStart)
{
    // The hand turns about the elbow at a radius of 2, and the distance to be kept is the initial
    // 5.
    Load(
        R"(return { Object "Other" { position = { 0, 2, 5 } }, Object "Elbow" { Object "Hand" { position = { 0, 2, 0 } },
        KeepDistanceByRotatingObject { fixPoint1 = "Hand", fixPoint2 = "/Other" } } })");
    Step(2);
    // The distance is right from the start, so the elbow must not turn at all; a solver that
    // always corrects a little would fail the exact comparison.
    EXPECT_EQ(At("Elbow").LocalRotation(), Quaternion::Identity);
    // One target lies farther away and one nearer, and both can be solved: from the elbow they are
    // about 5.9 and 4.7 away, and the hand can add or take off up to 2.
    for (const float z : {5.5f, 4.2f}) {
        At("Other").SetPosition({0, 2, z});
        Step();
        EXPECT_NEAR(Distance(At("Hand").Position(), At("Other").Position()), 5, 0.01f);
    }
}

TEST_F(MotionHelpers, ACamShiftsByTheAngleOfItsHinge)
{
    LoadPart("HingeJoint {}, ShiftObjectDependingOnAngle { hingeJoint = '../Part', objectToShift = source }");
    // Source starts at height 5. With the default settings, hinge angles of 0 and 180 lower it by
    // 1, and 90 and 270 raise it by 1. The turn comes after the check, so it takes effect in the
    // next pass, and returning to 4 shows that shifts do not add up.
    for (const float y : {4.0f, 6.0f, 4.0f, 6.0f}) {
        Step();
        EXPECT_TRUE(Near(At("Source").Position(), {4, y, 6}));
        At("Part").Rotate(Vector3{90, 0, 0});
    }
}

TEST_F(MotionHelpers, AHingeStiffensAtStandbyAndIsFreedByTheFirstCommand)
{
    // The seat's hinge has a target angle and a free spin of its own, which neither helper is
    // meant to touch. They are checked again at the end.
    Load(R"(local input = SimpleFloatValueProvider {}
        local motor = DummyControlableRideElement { valueProvider = input }
        local hinge = HingeJoint { spring = { targetAngle = 7 }, motor = { freeSpin = true } }
        local other = HingeJoint { motor = { targetVelocity = 3, force = 4 } }
        return { Object "Seat" { input, motor, hinge, CopyHingeJointMotor { jointToCopy = other },
            ProgressiveDampingWhenElementStandby { hingeToControl = hinge, rideElement = motor } },
            Object "Other" { other } })");
    const HingeJoint& hinge = Get<HingeJoint>("Seat");
    // Damping grows evenly by about 1 per second, so it stands at 5 here. The next 6 seconds run
    // past the 10 needed, which shows that it stops at its limit of 10.
    RunFor(5);
    EXPECT_NEAR(hinge.Spring().damper, 5, 0.02f);
    RunFor(6);
    EXPECT_EQ(hinge.Spring(), (HingeSpring{1, 10, 7}));
    // A small command is enough: spring and damper drop to 0 within one step, while the target
    // angle stays at 7. The copied motor brings velocity 3 and force 4 but leaves freeSpin as it
    // was.
    Get<SimpleFloatValueProvider>().SetInputValue(0.1f);
    Step();
    EXPECT_EQ(hinge.Spring(), (HingeSpring{0, 0, 7}));
    EXPECT_EQ(hinge.Motor(), (HingeMotor{3, 4, true}));
}

TEST_F(MotionHelpers, AnElementStartsAtItsInitialValueAndPullsItsTwinAlong)
{
    // The initial 0.8 exceeds the input's maximum, so 0.5 is what the lift starts with. Twin has
    // no input and can have the value only from the push, and a single step leaves no time for a
    // run-up.
    Load(R"(local input = SimpleFloatValueProvider { maxValue = 0.5 }
        local lift = DummyControlableRideElement { valueProvider = input }
        return { Object "Lift" { input, lift, InitialValueSetter { floatValueProvider = input, rideElement = lift, initialValue = 0.8 } },
            Object "Twin" { DummyControlableRideElement {}, PushCurrentValueFromOtherElement { sourceRideElement = lift } } })");
    Step();
    EXPECT_EQ(Get<AbstractControlableRideElement>("Twin").CurrentRelativeValue(), 0.5f);
}

TEST_F(MotionHelpers, MassesWanderAboutWhatTheyWereAtStart)
{
    LoadPart("RigidBody { mass = 50 }, RunningWeightRandomization { rigidbodies = { '../Part' }, absoluteDelta = 2, "
             "probability = 0.5, interval = 0.1 }");
    std::set<float> masses;
    // Frame length and interval are both 0.1, so there is one draw per frame, and about half of
    // the 200 draws change the mass.
    for (int i = 0; i < 200; ++i) {
        Step(1, 0.1f);
        masses.insert(Get<RigidBody>().Mass());
    }
    // The extremes must come close to 48 and 52 without passing them. Changes that built on the
    // previous mass instead of the initial one would drift out of this range. A set keeps a
    // repeated mass once, so about 100 distinct values are expected, and 130 leaves room for
    // chance.
    EXPECT_NEAR(*masses.begin(), 48.2f, 0.2f);
    EXPECT_NEAR(*masses.rbegin(), 51.8f, 0.2f);
    EXPECT_LT(masses.size(), 130u);
}

TEST_F(MotionHelpers, APressSpinsOnlyTheCarUnderThePointer)
{
    // The cars differ only in name and side. Their colliders sit on a child, so the click has to
    // find the body above the shell that it hits.
    Load(R"(local function car(name, x)
            return Object(name) { position = { x, 0, 9 }, RigidBody { mass = 6 }, HingeJoint { axis = { 0, 1, 0 } },
                Object "Shell" { BoxCollider { isTrigger = true } } }
        end
        return { Object "Eye" { Camera {}, ClickToSpin { torqueToApplyOnClick = 5 } }, car("Left", -2), car("Right", 2) })");
    // The pixel is computed from the camera, so the test does not depend on the window size.
    const Vector3 pixel = Get<Camera>().WorldToScreen({2, 0, 9});
    Use<Input>().Post(MouseMoveEvent{{pixel.x, pixel.y}});
    Use<Input>().Post(MouseButtonEvent{.down = true});
    Step(30);
    // A cube of 6 kg has an inertia of 1.
    const float spin = std::abs(Get<RigidBody>("Right").AngularVelocity().y);
    // The sign is dropped because the direction of the spin is not part of the check. With an
    // inertia of 1, an impulse of 5 gives at most 5 radians per second, so 5.5 leaves a small
    // margin.
    EXPECT_GT(spin, 0.01f);
    EXPECT_LE(spin, 5.5f);
    EXPECT_TRUE(Near(Get<RigidBody>("Left").AngularVelocity(), {}));
}

TEST_F(MotionHelpers, AnObstaclePulsesAndASceneKeepsItsOwnPhysicsStep)
{
    LoadPart("NavObstacle { radius = 2 }, ObstaclePulser {}, SetPhysicsForThisScene { fixedTimeStep = 0.01 }");
    EXPECT_EQ(Time::PhysicsStep(), 0.01f);
    // After 1.5 pi seconds a sine of the time is at -1, which matches a radius of 0.5 below the
    // configured 2.
    RunFor(Pi * 1.5f);
    EXPECT_NEAR(Get<NavObstacle>().radius, 1.5f, 0.01f);
    // The step is global, so the component has to put it back to 0.02 when it goes; otherwise the
    // next scene would run at 0.01.
    DestroyNow(Get("Part"));
    EXPECT_EQ(Time::PhysicsStep(), 0.02f);
}

TEST_F(MotionHelpers, AnAnimationStaysAtThePointThatItsValueNames)
{
    LoadPart(R"(InterpolateAnimatorStatePlayback { animator = ".", stateName = "Slide" },
        Animator { graph = AnimationGraph { start = "Slide", states = { Slide = AnimationClip { ease = "Linear",
            tracks = { ["."] = { position = { { 0, { 0, 0, 0 } }, { 10, { 10, 0, 0 } } } } } } } } })");
    // The clip moves 1 unit per second, so one second of free playback would be off by 1, while
    // the tolerance allows just two frames of movement. Going from 0.7 to 0.2 also covers a step
    // backwards.
    for (const float value : {0.0f, 0.7f, 0.2f}) {
        Get<InterpolateAnimatorStatePlayback>().value = value;
        RunFor(1);
        EXPECT_NEAR(At("Part").LocalPosition().x, 10 * value, 2 * FrameTime);
    }
}

} // namespace
