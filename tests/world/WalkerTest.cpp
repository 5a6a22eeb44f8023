/*
 * Checks how the player moves: speeds, looking around, the edge of the walkable mesh, areas beyond
 * it and the pause while a ride is operated. Tests open the game's walker on a square of ground,
 * post key and pointer events as a device would, and compare positions before and after. The last
 * test builds a different walker, driven by a rigid body, in a scene of its own. It names that
 * object Walker as well, because the helpers find him by this name.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/settings/InputSettings.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/SceneTest.h"
#include "world/player/MZ8FirstPersonController.h"
#include "world/player/MZ8Player.h"

using namespace engine;

namespace {

class Walker : public SceneTest {
protected:
    /// The game's walker, on a square of 40 m far from the origin, whose northern edge is at z = 120.
    void Open(std::string_view more = {})
    {
        // The doubled braces are literal ones for fmt. An empty insertion leaves a comma before
        // the closing brace, which Lua allows. The ground spans z = 80 to 120 with its top at y =
        // 0, so he starts 20 m from the edge.
        Load(fmt::format(R"(return {{ require "kit.walker" {{ position = {{ 50, 0, 100 }} }},
            Object "Ground" {{ position = {{ 50, -0.5, 100 }}, NavSurface {{ size = {{ 40, 1, 40 }} }} }}, {} }})",
                         more));
        Step();
    }

    /// The way made in one second, once the keys have taken hold.
    Vector3 Walk(std::initializer_list<Key> keys, float secondsBefore = 0.3f)
    {
        for (Key key : keys)
            Use<Input>().Post(KeyEvent{key, true});
        RunFor(secondsBefore);
        const Vector3 start = Position();
        Step(60);
        const Vector3 way = Position() - start;
        for (Key key : keys)
            Use<Input>().Post(KeyEvent{key, false});
        // He comes to rest here, so that the next walk does not begin with leftover speed.
        RunFor(0.3f);
        return way;
    }

    void Look(Vector2 pixels)
    {
        // Press, drag and release get frames of their own. The positions are absolute and the
        // press is at zero, so the drag is as long as the vector given.
        for (const FingerEvent& event : {FingerEvent{1, {}, true}, {1, pixels, true}, {1, pixels, false}}) {
            Use<Input>().Post(event);
            Step(2);
        }
    }

    Vector3 Position() { return Get("Walker").GetTransform().Position(); }
};

TEST_F(Walker, RunningDoublesEverySpeedAndSlowWalkingSparesStrafing)
{
    Open();
    EXPECT_NEAR(Walk({Key::W}).z, 5, 0.05f);
    // Backwards he walks at 3 m/s, and running doubles that.
    EXPECT_NEAR(Walk({Key::LeftShift, Key::S}).z, -6, 0.05f);
    Use<InputSettings>().SlowWalk = true;
    // Half of the forward 5 m/s, and the diagonal is no faster than the straight way.
    EXPECT_NEAR(Walk({Key::W, Key::A}).Length(), 2.5f, 0.05f);
    EXPECT_NEAR(Walk({Key::D}).x, 3.5f, 0.05f);

    const float walked = Get<MZ8Player>().WayWalked();
    // The four measured seconds add up to 5 + 6 + 2.5 + 3.5 = 17 m, and the moments before each
    // measurement bring it above that.
    EXPECT_GT(walked, 17);
    Get("Walker").GetTransform().Translate({5, 0, 0});
    Step();
    EXPECT_EQ(Get<MZ8Player>().WayWalked(), walked) << "a teleport is no walk";
}

TEST_F(Walker, HeWalksAtFullSpeedWhereHeHasTurnedHoweverSteeplyHeLooks)
{
    Open();
    // 96 pixels turn by 20 degrees.
    Look({432, -900});
    // The drag of 900 pixels would tilt the view by 187.5 degrees, but it stops at 80.
    EXPECT_NEAR(Get("Eyes").GetTransform().LocalEulerAngles().x, 80, 0.01f);
    EXPECT_LT(Distance(Walk({Key::W}), {5, 0, 0}), 0.05f);

    // The wheel's pinch opens the gate too, but is no drag.
    Use<Input>().Post(WheelEvent{{0, 1}});
    Step(3);
    Use<Input>().Post(MouseMoveEvent{{700, 0}});
    RunFor(1);
    Time::SetScale(0);
    Look({100, 0});
    // One check covers both attempts: a counted mouse move would add about 146 degrees, and a drag
    // during the pause about 21.
    EXPECT_NEAR(Get("Walker").GetTransform().EulerAngles().y, 90, 0.01f);
}

TEST_F(Walker, TheMeshsEdgeStopsHimButLetsHimSlideAlongIt)
{
    Open();
    // Five seconds at 5 m/s would make 25 m, so he is already at the edge when the measuring
    // starts.
    EXPECT_LT(Walk({Key::W}, 5).Length(), 0.01f);
    EXPECT_NEAR(Position().z, 119.7f, 0.3f);
    EXPECT_GT(Walk({Key::W, Key::D}).x, 3);
    EXPECT_LT(Position().z, 120);
}

TEST_F(Walker, ANoCheckAreaCarriesHimBeyondTheMeshUntilNoneIsInReach)
{
    // The box reaches from z = 118 to 130 and overlaps the mesh by 2 m, so he enters it while
    // still on the mesh.
    Open(R"(Object "Bridge" { tag = "No Player NavMesh Check", position = { 50, 0, 124 },
        BoxCollider { isTrigger = true, size = { 4, 4, 12 } } })");
    EXPECT_LT(Walk({Key::W}, 7).Length(), 0.01f);
    // Seven seconds would take him to 135, so it is the end of the box that stops him.
    EXPECT_NEAR(Position().z, 130.3f, 0.3f);
    EXPECT_NEAR(Position().y, 0, 0.15f);
}

TEST_F(Walker, HeStandsStillWithHisCameraOffWhileARideIsOperated)
{
    Open(R"(Object "Ride" { Ride {} })");
    rides::ActiveRideRegistrar::Instance().SetActiveRide(&Get<rides::Ride>());
    // No frame is stepped in between, so the camera must react within the call itself.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Walk({Key::W}), Vector3::Zero);

    rides::ActiveRideRegistrar::Instance().SetActiveRide(nullptr);
    EXPECT_NE(Camera::Main(), nullptr);
    EXPECT_GT(Walk({Key::W}).z, 4);
}

TEST_F(Walker, TheRigidBodyWalkerWalksStopsJumpsAndLands)
{
    Load(R"(local eyes = Object "Eyes" { Camera {} }
        return { Object "Ground" { position = { 0, -0.5, 0 }, BoxCollider { size = { 99, 1, 99 } } },
            Object "Walker" { position = { 0, 1.2, 0 }, eyes, CapsuleCollider {},
                RigidBody { mass = 10, freezeRotation = true },
                MZ8FirstPersonController { cam = eyes,
                    advancedSettings = { shellOffset = 0.1, groundCheckDistance = 0.1 } } } })");
    const MZ8FirstPersonController& controller = Get<MZ8FirstPersonController>();
    // He starts 1.2 m up and drops to his resting height of 1 m.
    RunFor(1);
    EXPECT_TRUE(controller.Grounded());
    EXPECT_NEAR(Walk({Key::W}, 1).z, 7, 1.5f);
    RunFor(1);
    // The comparison is exact, so he must be brought to a full stop and not just slow down.
    EXPECT_EQ(controller.Velocity(), Vector3::Zero);

    // 30 Ns on 10 kg are 3 m/s, which reach 0.46 m after 0.31 s.
    Use<Input>().Post(KeyEvent{Key::Space, true});
    RunFor(0.33f);
    EXPECT_TRUE(controller.Jumping());
    EXPECT_NEAR(Position().y, 1.46f, 0.06f);
    // After 0.93 s in all, the flight of about 0.61 s is over. The key is still down, so holding
    // it must not start another jump.
    RunFor(0.6f);
    EXPECT_FALSE(controller.Jumping());
}

} // namespace
