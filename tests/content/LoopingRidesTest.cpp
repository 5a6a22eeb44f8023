/*
 * Readies one ride of the showroom, then works its levers and switches directly and judges the
 * result from the pose of named parts. MakeReady has to come first in a test, since it loads the
 * scene, secures the ride and turns on its main switches. Conditions are polled through RunUntil,
 * so an EXPECT_FALSE around it means that something never happened within the given seconds.
 */
#include "engine/physics/HingeJoint.h"
#include "ride/parking/ParkingCoordinator.h"
#include "ride/registry/Ride.h"
#include "ride/security/RideSecurityManager.h"
#include "ride/values/ActivatableElementValueDecorator.h"
#include "ride/values/OperatorInputs.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace rides;

namespace {

/// What is special to the rides whose gondola hangs on an axle of its own, worked by hand.
class LoopingRides : public SceneTest {
protected:
    void MakeReady(std::string_view ride)
    {
        Load(fmt::format("return (require 'kit.showroom' '{}')", ride));
        RunFor(2);
        Get<RideSecurityManager>().ForceRideSecure();
        for (const auto& mainSwitch : FindAllLoaded<ActivatableElementValueDecorator>())
            mainSwitch->TurnOn();
        // Some rides have no podium, and Switch would look for one in vain.
        if (FindObject("Podium"))
            Switch("Podium", true);
        RunFor(7, 0.05f);
    }

    void Lever(std::string_view part, float value) { Get<SimpleFloatValueProvider>(part).SetInputValue(value); }
    void Switch(std::string_view part, bool on)
    {
        // The name is looked up below the ride's own path, so a part of the same name elsewhere in
        // the scene is not taken.
        Get<SimpleBoolValueProvider>(fmt::format("{}/{}", Get<Ride>().GetObject().Path(), part)).SetInputValue(on);
    }
    /// 1 upright, -1 upside down.
    float Uprightness(std::string_view part) { return Get<Transform>(part).Up().y; }
};

TEST_F(LoopingRides, OverthrowGoesOverTheTopOnlyWhenPumpedAndIsNotParkedWhileItSwings)
{
    MakeReady("overthrow");
    const auto isOver = [&] { return Uprightness("Arm") < -0.98f; };
    Lever("Arm", 1);
    EXPECT_FALSE(RunUntil(isOver, 15, 0.05f));

    // Pushes with the swing: the lever follows the sign of the angle gained since the last poll.
    // From 10 to 14 degrees it is set to 1, and from 14 back to 10 to -1. The exchange hands out
    // the old angle and stores the new one, so pump must run once a frame.
    const HingeJoint& hub = Get<HingeJoint>("Arm");
    float angle = hub.Angle();
    const auto pump = [&] {
        Lever("Arm", Sign(DeltaAngle(std::exchange(angle, hub.Angle()), hub.Angle())));
        return isOver();
    };
    ASSERT_TRUE(RunUntil(pump, 40, 0.05f));

    // The brake catches the gondola at some angle, and has to let it go again.
    Switch("Brake", true);
    ParkingCoordinator& parking = Get<ParkingCoordinator>();
    parking.Park();
    ASSERT_TRUE(RunUntil([&] { return parking.IsParked(); }, 70, 0.05f));
    EXPECT_NEAR(hub.Angle(), 0, 1);
    EXPECT_NEAR(Get<HingeJoint>("Gondola").Angle(), 0, 4);
}

TEST_F(LoopingRides, SomersaultsGondolaStaysBetweenItsArmsAtAnyFrameRateAndTurnsOverWhenBraked)
{
    MakeReady("somersault");
    const auto gap = [&] {
        const Vector3 ownEnd = Get<Transform>("Right joint").Position();
        // The joint mirrored through the gondola's centre: with the joint at x = 3 and the centre
        // at 0, the far end is at -3, where the left joint should be.
        const Vector3 farEnd = 2 * Get<Transform>("Gondola").Position() - ownEnd;
        return Distance(farEnd, Get<Transform>("Left joint").Position());
    };
    Lever("Left arm", 1);
    Lever("Right arm", -1);
    for (const float frameTime : {1.0f / 144, 1.0f / 30, 0.3f})
        EXPECT_FALSE(RunUntil([&] { return gap() > 0.05f; }, 6, frameTime)) << frameTime << ": " << gap();

    Lever("Left arm", 0);
    Switch("Brake", true);
    EXPECT_TRUE(RunUntil([&] { return Uprightness("Gondola") < -0.7f; }, 12, 0.05f));
}

TEST_F(LoopingRides, SkylarkKeepsItsTrimWhileBrakedAndSwaysWhenReleased)
{
    MakeReady("skylark");
    // An up vector of 0.95 is a tilt of about 18 degrees.
    const auto sways = [&] { return Uprightness("Airship") < 0.95f; };
    Switch("Brake", true);
    RunFor(1);
    Lever("Arm", 1);
    EXPECT_FALSE(RunUntil(sways, 20, 0.05f));
    Switch("Brake", false);
    EXPECT_TRUE(RunUntil(sways, 10, 0.05f));
}

} // namespace
