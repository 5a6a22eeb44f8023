/*
 * Exercises a moving head at two levels: directly, through MovingHead and SpotlightController, and
 * automatically, through an AutomatorMasterController whose preset turns the yoke, tilts the
 * pointer, rotates the device and cycles colours. LoadHead runs no frame, so a test can still act
 * before the components start. Expected angles mostly follow from the globalInterval of 2 s times
 * a scale from the preset, with some tolerance for the frame length.
 */
#include "effects/movingheads/AutomatorMasterController.h"
#include "effects/movingheads/SpotlightController.h"
#include "effects/movingheads/ToggleAutomators.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class MovingHeadsTest : public SceneTest {
protected:
    void LoadHead(std::string_view automation = "false")
    {
        // Called without an argument, the Lua function show leaves preset nil, which is how a
        // master without a preset is built. The lamp is one object with two uses: the controller's
        // attachment and the pointer's child.
        Load(fmt::format(R"(local colors = EffectPieceColorList {{
                {{ "#FF0000", "#00FF00", "#0000FF", "#FFFF00" }}, {{ "#FFFFFF" }} }}
            local function show(preset)
                return AutomatorMasterController {{ colorList = colors, globalInterval = 2,
                    preset = preset and MovingHeadPreset(preset) }}
            end
            local lamp = Object "Lamp" {{}}
            return {{ Object "Head" {{ {}, MovingHead {{}},
                SpotlightController {{ attachment = lamp, spotlightAngle = 12, spotlightRange = 33, spotlightColor = "#00FFFF",
                    cookieList = MovingHeadCookieList {{ "art/cookies/ring" }} }},
                Object "Yoke" {{ MovingHeadBasePivot {{}}, Object "Pointer" {{ MovingHeadPointerPivot {{}}, lamp }} }},
                Object "Glow" {{ Light {{}}, MovingHeadOriginLight {{}} }} }} }})",
                         automation));
    }

    // This light is not in the Lua scene but is created at run time, so tests run at least one
    // frame before asking for it.
    Light& Spot() { return Get<Light>("Spotlight (Created)"); }
    float YokeAngle() { return Get("Yoke").GetTransform().LocalEulerAngles().y; }
};

TEST_F(MovingHeadsTest, TheLampTakesItsAuthoredSettingsAndFollowsChanges)
{
    LoadHead();
    Step(2);
    EXPECT_EQ(Spot().type, LightType::Spot);
    EXPECT_GT(Spot().beam, 0);
    EXPECT_EQ(Spot().spotAngle, 12);
    EXPECT_EQ(Spot().range, 33);
    EXPECT_EQ(Get<Light>("Glow").color, Color::Cyan);

    auto& controller = Get<SpotlightController>();
    // The list holds one cookie, so 1 and -1 both lie outside it and clear the light's cookie. The
    // second 0 shows that it comes back.
    for (const int index : {0, 1, 0, -1}) {
        controller.SetCookieIndex(index);
        EXPECT_EQ(Spot().cookie != nullptr, index == 0);
    }
    controller.SetDeviceOn(false);
    EXPECT_FALSE(Spot().IsShining());
}

TEST_F(MovingHeadsTest, TheYokeTakesTheShortWayAndThePointerStopsAtItsLimits)
{
    LoadHead();
    Step();
    auto& head = Get<MovingHead>();
    head.SetBaseRotation(350);
    RunFor(2);
    head.SetBaseRotation(10);
    // From 350 to 10 the short way is 20 degrees forwards, of which this single frame covers 5.
    Step(1, 0.025f);
    EXPECT_NEAR(YokeAngle(), 355, 0.01);

    for (const float tilt : {120.0f, -200.0f}) {
        head.SetPointerRotation(tilt);
        RunFor(2);
        // Seen from the yoke, so its own rotation drops out. The limit is 80 degrees either way.
        // As an angle -200 equals 160, so wrapping it before limiting would end at +80 instead of
        // -80.
        const Vector3 beam = Get("Yoke").GetTransform().InverseTransformDirection(Spot().Direction());
        EXPECT_NEAR(Degrees(std::atan2(beam.z, beam.y)), Sign(tilt) * 80, 0.01);
    }
}

TEST_F(MovingHeadsTest, VeryLongFramesDoNotThrowThePivotsOff)
{
    LoadHead();
    Time::SetScale(10);
    Step();
    Get<MovingHead>().SetBaseRotation(90);
    // At ten times the speed each frame lasts half a second of game time, and a pivot that
    // overshot would not settle at 90.
    Step(20, 0.05f);
    EXPECT_NEAR(YokeAngle(), 90, 0.01);
}

TEST_F(MovingHeadsTest, SteadyMotionsKeepTheGlobalIntervalAndStandAtZero)
{
    LoadHead(
        R"(show { baseIntervalScale = 2, pendulumIntervalScale = 0.5, angleMultiplier = 45, DeviceIntervalScale = 4,
        DeviceClockwise = true })");
    RunFor(1);
    const auto& head = Get<MovingHead>();
    // A round takes 2 * 2 = 4 s, so one second makes 90 degrees, counted backwards to 270 because
    // baseClockwise is not set. The device needs 2 * 4 = 8 s and turns 45 degrees clockwise.
    EXPECT_NEAR(head.BaseRotation(), 270, 4);
    EXPECT_NEAR(head.PointerRotation(), 45 * std::sin(2), 1.5);
    EXPECT_NEAR(Get<SpotlightController>().DeviceRotation(), 45, 2);

    Get<AutomatorMasterController>().SetGlobalInterval(0);
    RunFor(1);
    EXPECT_EQ(head.BaseRotation(), 0);
    EXPECT_EQ(head.PointerRotation(), 0);
    EXPECT_EQ(Get<SpotlightController>().DeviceRotation(), 0);
}

TEST_F(MovingHeadsTest, SteppingWaitsAtZeroAndBeginsWithTheSecondPosition)
{
    LoadHead(R"(show { basePositionArray = { 10, 20, 30 }, baseArrayIntervalScale = 0.5,
        pointerPositionArray = { 10, 20, 30 }, pointerArrayIntervalScale = 0.5, angleMultiplier = 2 })");
    // A position lasts 0.5 * 2 = 1 s, and this half second puts each look in the middle of one. At
    // 0.5 s nothing has moved yet, at 1.5 s the second entry applies, and at 3.5 s the list has
    // wrapped to its first.
    RunFor(0.5f);
    for (const float angle : {0, 20, 30, 10, 20}) {
        EXPECT_EQ(Get<MovingHead>().BaseRotation(), angle);
        EXPECT_EQ(Get<MovingHead>().PointerRotation(), 2 * angle);
        RunFor(1);
    }
}

TEST_F(MovingHeadsTest, ANewSchemeGoesOnInStepWithTheMotion)
{
    LoadHead("show {}");
    RunFor(1.3f);
    Get<AutomatorMasterController>().SetCurrentColorScheme(0);
    // Four colours share the 2 s round, half a second each, so the looks at 1.45, 1.6 and 2.1 s
    // meet the third, the fourth and the first. If the new scheme restarted the round, the first
    // look would be red.
    for (const auto& [seconds, color] : {std::pair(0.15f, Color::Blue), {0.15f, Color::Yellow}, {0.5f, Color::Red}}) {
        RunFor(seconds);
        EXPECT_EQ(Spot().color, color);
    }

    auto& colors = Get<AutomatorToggleColorArray>();
    // A progress of 2 is the full interval, which would give index 4 in a list of four unless it
    // is held at the last.
    colors.LoopProgress = 2;
    colors.recalculate();
    EXPECT_EQ(Spot().color, Color::Yellow) << "the very end of the round still has the last colour";
}

TEST_F(MovingHeadsTest, SwitchedOffItRestsInTheDarkAndKeepsNewSettingsForLater)
{
    LoadHead("show { baseIntervalScale = 1, baseClockwise = true }");
    auto& master = Get<AutomatorMasterController>();
    // This does not last, because the start switches the master on: 0.5 s of the 2 s round gives
    // 90 degrees.
    master.TurnOff(); // before its start
    RunFor(0.5f);
    EXPECT_NEAR(Get<MovingHead>().BaseRotation(), 90, 8);

    master.TurnOff();
    master.SetGlobalInterval(4);
    RunFor(1);
    EXPECT_FALSE(Spot().IsShining());
    EXPECT_EQ(Get<MovingHead>().BaseRotation(), 0);

    master.TurnOn();
    // The motion begins again at 0 with the new interval, and 0.5 s of 4 s is 45 degrees.
    RunFor(0.5f);
    EXPECT_TRUE(Spot().IsShining());
    EXPECT_NEAR(Get<MovingHead>().BaseRotation(), 45, 4);
}

TEST_F(MovingHeadsTest, WithoutAPresetItStaysDark)
{
    LoadHead("show()");
    Step(3);
    Get<AutomatorMasterController>().TurnOn();
    EXPECT_FALSE(Spot().IsShining());
    EXPECT_EQ(log.TakeWarnings("stays dark"), 1);
}

TEST_F(MovingHeadsTest, CookiesCanBeSteppedThrough)
{
    LoadHead();
    const auto first = std::make_shared<Texture>(), second = std::make_shared<Texture>();
    auto& stepper = Get("Head").Add<AutomatorToggleCookieArray>();
    stepper.IntervalTime = 1;
    stepper.AvailableCookies = {first, second};
    // Looks fall in the middle of each interval, and the third one shows the wrap to the first
    // cookie.
    RunFor(0.5f);
    for (const auto& cookie : {first, second, first}) {
        EXPECT_EQ(Spot().cookie, cookie);
        RunFor(1);
    }
}

} // namespace
