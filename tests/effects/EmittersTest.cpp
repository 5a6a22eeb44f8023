/*
 * Tries out the devices that throw fog, flames and confetti, along with the components that colour
 * and push the fog. Each test writes its scene as Lua text and lets the components start where
 * they need to. It then calls a device or lets time pass, and reads the result from particle
 * systems, materials and lights. The two tests in which a motor pushes the fog share the ride that
 * RideWith builds.
 */
#include "effects/flames/ConfettiSpawner.h"
#include "effects/flames/Flamethrower.h"
#include "effects/flames/ParticleSystemsGroup.h"
#include "effects/fog/ColorMixer.h"
#include "effects/fog/FogColorFinder.h"
#include "effects/fog/FogEffecters.h"
#include "effects/fog/FogMachine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

using EmittersTest = SceneTest;

TEST_F(EmittersTest, AFogMachineStartsOffAndItsDensitySwitchesItAndSetsTheAlpha)
{
    Load(R"(return { Object "Machine" { FogMachine { fogVelocity = 2 }, ParticleSystem {} } })");
    Step();
    auto& machine = Get<FogMachine>();
    const auto& particles = Get<ParticleSystem>();
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_EQ(particles.forwardVelocity, Spread(2.2f, 2));

    // The alphas fit 255 / 20 = 12.75 for each unit of density, with the fraction dropped: 0.5
    // gives 6.375 and so 6, 1 gives 12, and 20 reaches the full 255. A density of 0 also stops the
    // emission.
    for (const auto& [density, alpha] : {std::pair(0.5f, 6), {1, 12}, {0, 0}, {20, 255}}) {
        machine.SetFogDensity(density);
        EXPECT_EQ(particles.startColor, Color::FromBytes(255, 255, 255, alpha));
        EXPECT_EQ(particles.IsEmitting(), density > 0);
        EXPECT_EQ(machine.Emitting(), density > 0);
    }
}

TEST_F(EmittersTest, AFogMachinesTintGoesToItsMaterialInWholeBytesAndLeavesTheParticlesWhite)
{
    Load(R"(return { Object "Machine" { FogMachine {}, ParticleSystem { material = Material {} } } })");
    Step();
    auto& machine = Get<FogMachine>();
    const auto& particles = Get<ParticleSystem>();
    machine.SetFogDensity(1);
    // Channels are limited to 0 to 1 and then rounded to the nearest byte: 0.52 * 255 = 132.6
    // becomes 133, and 0.002 * 255 = 0.51 becomes 1. The alpha of 12 comes from the density and
    // must stay as it is.
    for (const auto& [tint, shown] : {std::pair(Color::FromBytes(200, 100, 50), Color::FromBytes(200, 100, 50)),
                                      {Color{0.11f, 0.52f, 0.93f, 0.61f}, Color::FromBytes(28, 133, 237, 156)},
                                      {Color{-0.2f, 1.3f, 0.002f, 1}, Color::FromBytes(0, 255, 1)}}) {
        machine.SetFogColor(tint);
        EXPECT_EQ(particles.GetMaterial()->GetColor("_EmisColor"), shown);
        EXPECT_EQ(particles.startColor, Color::FromBytes(255, 255, 255, 12));
    }
}

TEST_F(EmittersTest, TheFinderTintsOnlyItsOwnRidesFogOnceAndThenIsGone)
{
    // The green head is off and doesn't count. The expected tint is the average of red, blue and
    // one white: (1 + 0 + 1) / 3 for red and for blue, (0 + 0 + 1) / 3 for green.
    Load(R"(local fog = Material {}
        local function machine(name) return Object(name) { FogMachine {}, ParticleSystem { material = fog } } end
        local function head(color, on)
            return Object "Head" { SpotlightController { attachment = "Lamp", spotlightColor = color, spotlightOn = on },
                Object "Lamp" {} }
        end
        return { machine "Other", Object "Ride" { FogColorFinder { fogPostWhitenPercent = 0, movingHeadStrength = 1 },
            machine "Own", head("#FF0000", true), head("#0000FF", true), head("#00FF00", false) } })");
    Step();
    const Color tint = Get<ParticleSystem>("Own").GetMaterial()->GetColor("_EmisColor");
    EXPECT_NEAR(tint.r, 2.0 / 3, 1e-5);
    EXPECT_NEAR(tint.g, 1.0 / 3, 1e-5);
    EXPECT_NEAR(tint.b, 2.0 / 3, 1e-5);
    // Both machines were given the same material in the script, so a tint written to that shared
    // one would show up here.
    EXPECT_EQ(Get<ParticleSystem>("Other").GetMaterial()->GetColor("_EmisColor"), Color::White);
    EXPECT_EQ(FindLoaded<FogColorFinder>(), nullptr);
}

TEST_F(EmittersTest, AMixWhitensTheAverageAndIsWhiteForListsThatDoNotFit)
{
    Load(R"(return { Object "Mix" {
        BasicColorMixer { colorsToMix = { "#ff0000", "#0000ff" }, colorStrengths = { 1, 1 } } } })");
    const std::span<const Color> colors = Get<BasicColorMixer>().colorsToMix;
    const std::span<const float> strengths = Get<BasicColorMixer>().colorStrengths;
    // Red, blue and one white average to 2/3 in red and 1/3 in green. Whitening by 0.5 goes half
    // of the way to 1, which gives 5/6 and 2/3.
    EXPECT_NEAR(ColorMixer::MixColors(colors, strengths, 0.5f).r, 5.0 / 6, 1e-6);
    EXPECT_NEAR(ColorMixer::MixColors(colors, strengths, 0.5f).g, 2.0 / 3, 1e-6);
    // A single colour, or fewer strengths than colours, counts as unusable input and yields plain
    // white.
    EXPECT_EQ(ColorMixer::MixColors(colors.first(1), strengths.first(1), 0), Color::White);
    EXPECT_EQ(ColorMixer::MixColors(colors, strengths.first(1), 0), Color::White);
}

// Doubled braces come out as single ones in the script, so just the three bare pairs are filled,
// in the order of the arguments. The input is held at 1 to keep the motor running, and "Doomed" is
// there to be destroyed by the test.
std::string RideWith(std::string_view effecter, std::string_view type, std::string_view axis)
{
    return fmt::format(R"(local input = SimpleFloatValueProvider {{ _inputValue = 1 }}
        local function machine(name) return Object(name) {{ FogMachine {{}}, ParticleSystem {{}} }} end
        return {{ Object "Ride" {{ Ride {{}}, {} {{ curve = 1 }}, machine "Doomed", machine "Machine",
            Object "Motor" {{ input, RideElementGUISpecification {{ type = "{}" }},
                MotorRideElement {{ valueProvider = input, fullRotationsPerMinute = 20, axisToRotateAround = {} }} }} }} }})",
                       effecter, type, axis);
}

TEST_F(EmittersTest, TheMainEnginePushesTheFogUntilItsEffecterIsDisabled)
{
    Load(RideWith("CircularFogEffecter", "MAIN_ENGINE", "{ 0, -1, 0 }"));
    Step();
    // The effecter has been running for a step by now, so it must cope with a machine that
    // vanishes and go on pushing the other.
    Destroy(Get("Doomed"));
    RunFor(30, 0.05f);
    // This is a reference into the particle system, so setting it to 0 below clears the real force
    // and any new push would show.
    float& push = Get<ParticleSystem>("Machine").upwardForceStrength;
    EXPECT_NEAR(push, 12, 0.1);

    Get<AbstractFogEffecter>().SetEnabled(false);
    RunFor(0.6f);
    // Enabling the effecter again doesn't take up the pushing, so the force stays at the 0 set
    // here.
    Get<AbstractFogEffecter>().SetEnabled(true);
    push = 0;
    RunFor(1);
    EXPECT_EQ(push, 0);
}

TEST_F(EmittersTest, AnArmPushesTheFogOnlyNearTheBottom)
{
    Load(RideWith("SwingEffecter", "ARM", "{ 0, 0, 1 }"));
    Step();
    Destroy(Get("Doomed"));
    RunFor(30, 0.05f);
    // With the bottom at 0 degrees, 340 is only 20 away across the wrap and still pushes, while
    // 310 is 50 away and doesn't.
    for (const auto& [angle, push] : {std::pair(340.0f, -120), {90, 0}, {10, -120}, {310, 0}}) {
        Get("Motor").GetTransform().SetLocalEulerAngles({0, 0, angle});
        Step(3);
        EXPECT_NEAR(Get<ParticleSystem>("Machine").upwardForceStrength, push, 1) << angle;
    }
}

TEST_F(EmittersTest, AFlamesHeightSetsItsLifetimeAndItsLightFadesFromWhereItIs)
{
    Load(R"(local flame, smoke, light = ParticleSystem {}, ParticleSystem {}, Light { intensity = 0 }
        return { Object "Thrower" { light, Object "Flame" { flame }, Object "Smoke" { smoke },
            Flamethrower { flameParticles = flame, smokeParticles = smoke, lightSource = light, minimumLifetime = 0.5,
                maximumLifetime = 2.5, lightBaseIntensity = 4, lightTweenDuration = 1, lightTweenEase = "Linear" } } })");
    Step();
    auto& thrower = Get<Flamethrower>();
    EXPECT_FALSE(Get<ParticleSystem>("Flame").IsEmitting());

    // The height is limited to 0 to 1 and then placed between the two lifetimes: 0.5 gives 0.5 +
    // 0.5 * (2.5 - 0.5) = 1.5. Emission needs a height above 0.
    for (const auto& [height, lifetime] : {std::pair(1.5f, 2.5f), {-0.2f, 0.5f}, {0.5f, 1.5f}}) {
        thrower.SetHeightPercentage(height);
        for (const char* name : {"Flame", "Smoke"}) {
            EXPECT_EQ(Get<ParticleSystem>(name).startLifetime, lifetime);
            EXPECT_EQ(Get<ParticleSystem>(name).IsEmitting(), height > 0);
        }
    }
    // Half of the one-second linear tween from 0 to 4 brings the light to 2. Switching off then
    // fades from 2 and not from 4, so half a second later it is at 1.
    RunFor(0.5f);
    EXPECT_NEAR(Get<Light>().intensity, 2, 0.1);
    thrower.SetEmitting(false);
    RunFor(0.5f);
    EXPECT_NEAR(Get<Light>().intensity, 1, 0.1);
    // Switching off keeps the height that was set.
    EXPECT_EQ(thrower.HeightPercentage(), 0.5f);
}

TEST_F(EmittersTest, ANewConfettiDisplayCountsFromTheStartAndEachShotStopsByItself)
{
    // The paper doesn't play by itself, so emission seen below means that the spawner has started
    // the group.
    Load(R"(local paper = ParticleSystem { playOnEnable = false }
        local group = ParticleSystemsGroup { particleSystems = { paper } }
        local shot = Object "Shot" { paper, group, StopParticleSystemsGroupAfterSeconds { group = group, seconds = 2 } }
        return { Object "Cannon" { position = { 5, 1, 0 }, rotation = { 0, 90, 0 }, ConfettiSpawner {
            possiblePrefabs = { Template(shot) }, spawnCountPerActivation = 3, minBurstDelay = 1, maxBurstDelay = 1,
            xVariation = 2, rotationVariation = 20 } } })");
    auto& cannon = Get<ConfettiSpawner>();
    cannon.StartDisplay();
    EXPECT_EQ(cannon.GetTransform().ChildCount(), 1);
    RunFor(1.5f);
    EXPECT_TRUE(Get<ParticleSystem>().IsEmitting());
    // Two shots are out, at 0 and 1 seconds. Starting again drops the third one still due and
    // begins a new round of three, which makes five; without that there would be six.
    cannon.StartDisplay();
    RunFor(5);

    EXPECT_EQ(cannon.GetTransform().ChildCount(), 2 + 3);
    for (const Transform* shot : cannon.GetTransform().Children()) {
        // The shots spread by at most 2 from the cannon and not along its local z axis.
        EXPECT_LE(shot->LocalPosition().Length(), 2);
        EXPECT_NEAR(shot->LocalPosition().z, 0, 1e-4);
        // The cannon is turned by 90 degrees, yet the shots face along the world's z axis. The
        // variation in rotation may therefore only roll them about that axis.
        EXPECT_NEAR(shot->Forward().z, 1, 1e-4);
        EXPECT_FALSE(shot->FindComponent<ParticleSystem>()->IsEmitting());
    }
    // The timers remove themselves once they have stopped their group.
    EXPECT_EQ(FindLoaded<StopParticleSystemsGroupAfterSeconds>(), nullptr);
}

} // namespace
