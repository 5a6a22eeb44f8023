/*
 * Checks curves, gradients and easing functions as plain functions of a number, without a scene.
 * Single values are worked out by hand from the keys, and whole ranges are swept where a rule such
 * as no overshoot or no jump must also hold between them.
 */
#include "engine/animation/Curve.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Curve, SortsItsKeysAndPassesThroughThemWithoutOvershoot)
{
    const Curve curve{{0, 1}, {90, 1}, {180, 0.25f}, {-90, 0.9f}, {-180, 0.25f}};
    EXPECT_EQ(curve.EndTime(), 180);
    EXPECT_EQ(curve.Evaluate(-90), 0.9f);
    for (float angle = -200; angle <= 200; ++angle) {
        EXPECT_LE(curve.Evaluate(angle), 1);
        EXPECT_GE(curve.Evaluate(angle), 0.25f);
    }
    // The slopes just before and just after the key at -90 must agree within 2 percent, so there
    // is no kink.
    const float slopeBefore = curve.Evaluate(-90) - curve.Evaluate(-90.1f);
    EXPECT_NEAR(curve.Evaluate(-89.9f) - curve.Evaluate(-90), slopeBefore, slopeBefore / 50);
    EXPECT_EQ(Curve{}.Evaluate(3), 0);
}

TEST(Curve, FlatKeysGiveASmoothStep)
{
    const Curve curve{{0, 0.1f, 0}, {0.5f, 1, 0}, {1, 0.1f, 0}};
    // The third number of a key is its slope. 0.125 is a quarter of the way to the next key, so
    // this is 3u² - 2u³ with u = 0.25.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.125f), 0.1f + 0.9f * (3 * 0.0625f - 2 * 0.015625f));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.55f);
}

TEST(Curve, ClampsLoopsOrPingPongsAtEachEndOnItsOwn)
{
    // The line has slope 4 and spans 2. 3.5 loops to 1.5, giving 2, or is mirrored to 2.5, giving
    // 6.
    Curve line{{1, 0}, {3, 8}};
    EXPECT_EQ(line.Evaluate(3.5f), 8);
    line.postWrap = CurveWrap::Loop;
    EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 2);
    line.postWrap = CurveWrap::PingPong;
    EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 6);
    EXPECT_EQ(line.Evaluate(0.5f), 0);
    line.preWrap = CurveWrap::Loop;
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 6);
}

TEST(Gradient, BlendsBetweenItsStopsAndHoldsBeyondThem)
{
    const Gradient gradient{{0.75f, Color::Blue}, {0.25f, Color::Red}};
    EXPECT_EQ(gradient.Evaluate(0), Color::Red);
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(1), Color::Blue);
}

TEST(Ease, EveryOneRunsFromZeroToOneWithoutAJump)
{
    // An ease declared after InOutBounce would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << "ease " << i << " at " << t;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutExpo, 0.25f), 1.0f / 64);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5f);
}

} // namespace
} // namespace engine
