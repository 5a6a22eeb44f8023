/*
 * Follows one speed factor through slow motion, fast forward and back. It multiplies the time
 * scale found at the start, here 2, and the blend takes one second.
 */
#include "foundation/core/TimeFactorizing.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

using TimeFactorizingTest = SceneTest;

TEST_F(TimeFactorizingTest, BlendsFromTheStartingSpeedAndShortensThePhysicsStepOnlyInSlowMotion)
{
    Time::SetScale(2);
    Time::SetPhysicsStep(0.04f);
    auto& speed = CreateObject("Speed").Add<TimeFactorizing>();
    Step();

    speed.ActivateSlowMotion();
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(Time::Scale(), 2 * 0.8125f); // A quarter of the way from 1 to 0.25.
    speed.ActivateSlowMotion();
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(Time::Scale(), 2 * 0.53125f); // Half of the rest, as the blend was not restarted.
    Step(2, 0.25f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // The physics step shrinks with the factor, 0.04 * 0.25, but does not grow in fast forward.
    EXPECT_EQ(Time::PhysicsStep(), 0.01f);

    speed.ActivateFastForward();
    Step(4, 0.25f);
    EXPECT_EQ(Time::Scale(), 6);
    EXPECT_EQ(Time::PhysicsStep(), 0.04f);

    speed.StopFactorizing();
    Step(4, 0.25f);
    EXPECT_EQ(Time::Scale(), 2);

    speed.ActivateSlowMotion();
    Step(4, 0.25f);
    DestroyNow(speed);
    // A component destroyed before its start has no original values to restore and must leave the
    // time alone.
    DestroyNow(CreateObject("Never started").Add<TimeFactorizing>());
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(Time::PhysicsStep(), 0.04f);
}

} // namespace
