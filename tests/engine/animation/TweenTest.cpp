/*
 * Starts tweens on a plain float or on a Transform, steps the scene by exact fractions of a second
 * and checks the value, the callbacks and whether the handle is still alive. The fixture's helper
 * ties the float to a target object and counts completions, so tests can tell a tween that arrived
 * from one that was killed or rewound.
 */
#include "engine/animation/Tween.h"

#include "support/SceneTest.h"

namespace engine {
namespace {

/// Frames of an eighth of a second would be capped; a sixteenth adds up exactly.
constexpr float Sixteenth = 1.0f / 16;

class TweenTest : public SceneTest {
protected:
    Tween TweenTo(float end, float seconds = 1)
    {
        return TweenValue(
                   &target, [this] { return value; }, [this](float now) { value = now; }, end, seconds)
            .OnComplete([this] { ++completions; });
    }

    // Needs the scene, which the base class has set up before members are initialised.
    Object& target = CreateObject("Target");
    float value = 0;
    int completions = 0;
};

TEST_F(TweenTest, PlaysByItselfFromTheValueThatItFindsAfterItsDelay)
{
    int starts = 0;
    const Tween tween = TweenTo(12).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(4, Sixteenth);
    value = 4;
    EXPECT_EQ(starts, 0);
    Step(12, Sixteenth);
    // Of 16 steps 8 were delay, so half of the second has played, which the default ease turns
    // into 0.75. The way starts at the 4 set during the delay, not at 0.
    EXPECT_FLOAT_EQ(value, 4 + 8 * 0.75f);
    Step(8, Sixteenth);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, AKeptOneReversesInFlightAndCompletesAtEachForwardArrival)
{
    const Tween tween = TweenTo(16).SetEase(Ease::Linear).Keep();
    Step(10, Sixteenth);
    tween.PlayBackward();
    Step(3, Sixteenth);
    EXPECT_FLOAT_EQ(value, 7);
    RunFor(1);
    EXPECT_EQ(tween.Elapsed(), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 0);

    tween.SetTimeScale(2).PlayForward();
    // At double speed eight steps cover the whole second.
    Step(8, Sixteenth);
    EXPECT_EQ(completions, 1);
    tween.Seek(tween.Elapsed());
    tween.PlayForward();
    tween.Complete();
    Step();
    EXPECT_EQ(completions, 1) << "it was at its end already";

    // Rewinding also stops the tween, so later frames leave the value at 0.
    tween.Rewind();
    Step(4);
    EXPECT_EQ(value, 0);
    tween.Complete();
    EXPECT_EQ(value, 16);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, PausesAndLoopsInRealTimeWhileTheGameStandsStill)
{
    Time::SetScale(0);
    const Tween tween = TweenTo(16).SetEase(Ease::Linear).SetLoop(TweenLoop::BackAndForth).InRealTime();
    bool called = false;
    DelayedCall(nullptr, 0.01f, [&] { called = true; });
    Step(20, Sixteenth);
    tween.Pause();
    Step(5, Sixteenth);
    // 20 steps go 16 up and 4 back down. The pause adds nothing, and 14 more make 34, which is 2
    // into the next way up.
    EXPECT_FLOAT_EQ(value, 12);
    tween.Play();
    Step(14, Sixteenth);
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, EndsWithItsTargetOrItsOwnerOrWhenKilledByTarget)
{
    Object& owner = CreateObject("Owner");
    Transform& other = CreateObject("Other").GetTransform();
    const Tween ofTarget = TweenTo(1);
    const Tween owned = TweenScale(other, Vector3::Zero, 1).OwnedBy(&owner);
    const Tween moving = TweenLocalPosition(other, Vector3::Up, 1);
    DestroyNow(owner);
    KillTweens(target);
    EXPECT_FALSE(ofTarget.IsAlive() || owned.IsAlive());
    Step();
    EXPECT_TRUE(moving.IsPlaying());
    DestroyNow(other);
    RunFor(2);
    // The handle outlives its tween, and completing it then has no effect.
    moving.Complete();
    EXPECT_FALSE(moving.IsAlive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTweenAndChainTheNextForTheFollowingFrame)
{
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        // This also kills the call now running, whose callback must last until it returns. A delay
        // of zero waits for the next frame, hence one call per step.
        KillTweens(target);
        DelayedCall(&target, 0, again);
    };
    DelayedCall(&target, 0, again);
    Step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(TweenTest, ARotationTakesTheShortWay)
{
    Transform& bar = target.GetTransform();
    bar.SetLocalEulerAngles({0, 350, 0});
    TweenLocalRotation(bar, Quaternion::Euler(0, 30, 0), 1).SetEase(Ease::Linear);
    Step(8, Sixteenth);
    // The short way is 40 degrees through 360, so halfway is 370, or 10. The long way would give
    // 190.
    EXPECT_TRUE(NearRotation(bar.LocalRotation(), Quaternion::Euler(0, 10, 0)));
}

} // namespace
} // namespace engine
