/*
 * Checks laser devices from the outside: each test builds a small scene from Lua text, drives it
 * through the controllers and then reads beam angles, line widths, colours and material values.
 * The fan is steered either by hand, with setAngles, lerpToPosition and flashAtPosition, or by a
 * LaserPresetController that plays its steps in a loop. Timed moves need RunFor before they can be
 * checked, whereas setAngles is checked at once.
 */
#include "effects/lasers/LaserController.h"
#include "effects/lasers/LaserFan.h"
#include "effects/lasers/LaserPresetController.h"
#include "engine/particles/LineRenderer.h"
#include "engine/render/Environment.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class LasersTest : public SceneTest {
protected:
    /// The show comes first, so that it starts before its device.
    void LoadLaser(std::string_view show = "false", int beams = 4)
    {
        // Doubled braces are literal Lua braces for fmt::format, which leaves two real slots: the
        // show and the number of beams. The default show, a plain false, keeps the list valid
        // without adding a preset controller.
        Load(fmt::format(
            R"(local colors = EffectPieceColorList {{ {{ "#FF0000", "#00FF00", "#0000FF" }}, {{ "#FFFF00" }} }}
            local function step(kind, seconds) return {{ moveType = kind, actionDuration = seconds, laserAmount = 2 }} end
            return {{ Object "Laser" {{ {},
                LaserController {{ laserContainer = "Fan", laserBeamMaterial = Material {{}}, laserPlaneMaterial = Material {{}},
                    lasersToSpawn = {}, laserDensity = 0.5, laserWidth = 0.2, range = 10, glowByDay = 0.25 }},
                Object "Fan" {{ LaserAngleController {{}} }} }} }})",
            show, beams));
        Step();
    }

    static std::vector<int> BeamAngles()
    {
        std::vector<int> angles;
        // DeltaAngle brings the Euler angle into the signed range, so a beam at 330 degrees counts
        // as -30.
        for (const Laser* beam : FindAllLoaded<Laser>())
            if (beam->IsOn())
                angles.push_back(RoundToInt(DeltaAngle(0, beam->GetTransform().LocalEulerAngles().x)));
        return angles;
    }
};

constexpr std::string_view ThreeSteps = R"(LaserPresetController { colorList = colors, speedAmplify = 2,
    preset = LaserShowPreset { step("FlashAtPosition", 0.5), step("SetPosition", 1), step("SwipeToPosition", 0.25) } })";

TEST_F(LasersTest, BeamsSpreadEvenlyAndTooManyBecomeASheetBetweenTwo)
{
    LoadLaser();
    auto& fan = Get<LaserAngleController>();
    Get<LaserController>().SetDensity(1);

    // Six beams exceed the four that exist, so only the edges at half of 60 degrees are lit, with
    // the sheet between them. At a range of 10 it is 2 * 10 * sin(30 degrees) = 10 high.
    fan.setAngles(6, 60);
    EXPECT_THAT(BeamAngles(), ElementsAre(-30, 30));
    EXPECT_NEAR(Get<LaserPlane>().WorldBounds().Size().y, 10, 1e-4);
    fan.setAngles(3, 40);
    EXPECT_THAT(BeamAngles(), ElementsAre(-20, 0, 20));
    EXPECT_TRUE(Get<LaserPlane>().WorldBounds().IsEmpty());
    fan.setAngles(1, 40);
    EXPECT_THAT(BeamAngles(), ElementsAre(0));
    fan.setAngles(0, 0);
    EXPECT_THAT(BeamAngles(), ElementsAre());
}

TEST_F(LasersTest, ASheetNeedsNoSecondBeam)
{
    LoadLaser("false", 1);
    Get<LaserAngleController>().setAngles(5, 40);
    EXPECT_THAT(BeamAngles(), ElementsAre(-20));
}

TEST_F(LasersTest, ASwipeEasesIntoItsAimAndIsBrightestHalfwayThere)
{
    LoadLaser();
    auto& laser = Get<LaserController>();
    const Transform& fan = Get("Fan").GetTransform();
    laser.SetLaserColor(Color::Red);
    laser.lerpToPosition(3, {60, -20}, 90);

    RunFor(1); // sin(30 degrees) is a half
    // One of three seconds is a third of a quarter sine wave, so the yaw is 60 * 0.5 = 30. That is
    // half the way, where the width reaches the authored 0.2.
    EXPECT_NEAR(fan.LocalEulerAngles().y, 30, 1.5);
    EXPECT_NEAR(Get<LineRenderer>().startWidth, 0.2, 0.002);
    laser.SetDensity(1);
    // Alpha 127 is half of 255 without the fraction, in line with laserDensity 0.5, while the
    // sheet's tint stays opaque.
    EXPECT_EQ(laser.LaserBeamMaterial()->GetColor("_EmisColor"), Color::FromBytes(255, 0, 0, 127));
    EXPECT_EQ(Get<LaserPlane>().MyMaterial()->GetColor("_TintColor"), Color::Red);

    RunFor(2.1f);
    // The pitch of -20 reads back as 340.
    EXPECT_NEAR((fan.LocalEulerAngles() - Vector3{340, 60, 90}).Length(), 0, 0.01);
    EXPECT_EQ(laser.Density(), 0);
}

TEST_F(LasersTest, BeamsGlowFullyOnlyAtNight)
{
    LoadLaser();
    Use<Environment>().sky = std::make_shared<Material>();
    auto& laser = Get<LaserController>();
    for (const auto& [blend, glow] : {std::pair(0.0f, 0.25f), {1, 1}}) {
        Use<Environment>().sky->SetFloat("_Blend", blend);
        laser.flashAtPosition(1, {}, 0);
        EXPECT_EQ(laser.LaserBeamMaterial()->GetFloat("_Glow"), glow);
        EXPECT_EQ(Get<LaserPlane>().MyMaterial()->GetFloat("_Glow"), glow);
    }
}

TEST_F(LasersTest, AShowLoopsAtItsSpeedAndOnlyLitStepsTakeTheNextColour)
{
    LoadLaser(ThreeSteps);
    std::vector<Color> seen;
    const auto lookAfter = [&](float seconds) {
        RunFor(seconds, 0.005f);
        const auto& laser = Get<LaserController>();
        seen.push_back(laser.Density() > 0 ? laser.LaserColor().WithAlpha(1) : Color::Black);
    };
    // speedAmplify 2 stretches the steps to 1, 2 and 0.5 s, a loop of 3.5 s. The looks at 0.5, 2,
    // 3.25, 4 and 6.75 s meet the flash, the dark step, the swipe, the second flash and the second
    // swipe. If the dark step used up a colour, the first swipe would be red instead of blue.
    for (const float seconds : {0.5f, 1.5f, 1.25f, 0.75f})
        lookAfter(seconds);
    Get<LaserPresetController>().SetColorSchemeIndex(1);
    lookAfter(2.75f);
    EXPECT_THAT(seen, ElementsAre(Color::Green, Color::Black, Color::Blue, Color::Red, Color::Yellow));
}

TEST_F(LasersTest, AShowThatIsOffStaysOffForANewPresetButNotWhenItsObjectComesBack)
{
    LoadLaser(ThreeSteps);
    auto& show = Get<LaserPresetController>();
    show.SetIsOn(false);
    show.SetPreset(show.Preset());
    // After 4 s a running show would be in its second flash, so dark beams prove that SetPreset
    // did not restart it.
    RunFor(4);
    EXPECT_THAT(BeamAngles(), ElementsAre());
    EXPECT_EQ(Get<LaserController>().Density(), 0);

    Get("Laser").SetActive(false);
    Get("Laser").SetActive(true);
    // Half a second is the middle of the one-second flash, when the width is close to its peak.
    RunFor(0.5f);
    EXPECT_EQ(BeamAngles().size(), 2);
    EXPECT_GT(Get<LineRenderer>().startWidth, 0.19);
}

TEST_F(LasersTest, WithoutStepsItStaysDark)
{
    LoadLaser("LaserPresetController { colorList = colors }");
    // The missing preset and then the empty one give a single warning between them.
    Get<LaserPresetController>().SetPreset(std::make_shared<LaserShowPreset>());
    RunFor(1);
    EXPECT_THAT(BeamAngles(), ElementsAre());
    EXPECT_EQ(log.TakeWarnings("stays dark"), 1);
}

} // namespace
