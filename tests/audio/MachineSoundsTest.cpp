/*
 * Builds small scenes in Lua around one sound component or a few, drives them and checks which
 * clips play, at what pitch and volume. Most tests load a scene, change its input or move its
 * transform, let simulated time pass and then read the audio source of the object "Machine" or
 * count the playing clips by name. Since the checks look at one moment, the times between them are
 * chosen to fall inside or after a certain sound.
 */
#include "audio/ambience/Crossfader.h"
#include "audio/effects/SoundSpawner.h"
#include "engine/scene/Assets.h"
#include "ride/Namespaces.h"
#include "ride/elements/AbstractControlableRideElement.h"
#include "ride/values/ActivatableElementValueDecorator.h"
#include "ride/values/OperatorInputs.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace rides;

namespace {

class MachineSoundsTest : public SceneTest {
protected:
    /// The scene may call `exact "motor"` for a machine's sound at pitch and volume 1.
    void load(std::string_view scene)
    {
        // Only this prefix needs doubled braces, because the scene itself goes in as an argument.
        // All components that name `input` share one provider, which is the one that setInput()
        // drives. Its minimum of -1 lets a test run a machine backwards.
        Load(fmt::format(R"(local function exact(name)
            return VariableSound {{ sourceClips = {{ "sound/machines/" .. name }}, minimumPitch = 1, maximumPitch = 1,
                minimumVolume = 1 }}
        end
        local input = SimpleFloatValueProvider {{ minValue = -1 }}
        {})",
                         scene));
        Step();
    }

    void setInput(float value) { Get<SimpleFloatValueProvider>().SetInputValue(value); }
    AudioSource& source() { return Get<AudioSource>("Machine"); }

    static int playing(std::string_view clip)
    {
        int count = 0;
        // A source that is not playing is passed over before its clip is looked at. Clip names
        // come without their folder, so "sound/machines/motor" counts as "motor".
        ForEachLoaded<AudioSource>(
            [&](AudioSource& each) { count += each.IsPlaying() && each.Clip()->Name() == clip; });
        return count;
    }
};

TEST_F(MachineSoundsTest, ThePoolGrowsOnlyForOverlapsAndEachPlayKeepsItsOwnPitchInSlowMotion)
{
    DefineFile("resources/High.lua", R"(return VariableSound { sourceClips = { "sound/machines/latch" },
        minimumPitch = 1.2, maximumPitch = 1.2 })");
    const auto high = LoadAsset<VariableSound>("High");
    Time::SetScale(0.5f);
    AudioSource& first = SoundSpawner::Instance().PlaySound(*high, {});
    // The first sound is still playing, so the second needs a source of its own.
    EXPECT_NE(&SoundSpawner::Instance().PlaySound(*high, {}), &first);
    Step(2);
    // The sound's own pitch times the time scale: 1.2 * 0.5 = 0.6.
    EXPECT_FLOAT_EQ(first.Pitch(), 0.6f);
    EXPECT_EQ(first.MaxDistance(), 10);

    RunFor(1);
    // After a second the first sound is over and its source is free again. A bare clip plays at
    // pitch 1, so 1 * 0.5 = 0.5 is due below; 0.6 would mean that the pitch of the earlier sound
    // had stuck.
    EXPECT_EQ(&SoundSpawner::Instance().PlaySound(first.Clip(), {}), &first);
    Step(2);
    EXPECT_FLOAT_EQ(first.Pitch(), 0.5f);
}

TEST_F(MachineSoundsTest, TheWindFollowsItsOwnSpeedFarFromTheOriginAndThroughAPause)
{
    load(
        R"(return Object "Machine" { position = { 900, 0, 0 }, AudioSource {}, OnRideWindNoise { audioSource = "." } })");
    EXPECT_EQ(source().Volume(), 0);
    // Frames at scale 0 take no game time, so a speed worked out as distance over time would
    // divide by zero here.
    Time::SetScale(0);
    Step(3);
    Time::SetScale(1);
    Transform& transform = source().GetTransform();
    for (int frame = 0; frame < 600; ++frame) {
        // This is a steady 7.5 units a second, begun 900 units from the origin, so a sound that
        // went by the place instead of its change would come out wrong.
        transform.SetPosition(transform.Position() + Vector3{0, 7.5f * FrameTime, 0});
        Step();
    }
    EXPECT_NEAR(source().Volume(), 0.5f, 0.01f);
    EXPECT_NEAR(source().Pitch(), 0.5f, 0.01f);
}

TEST_F(MachineSoundsTest, AWheelClicksOnceInEachRevolution)
{
    load(R"(return Object "Machine" { AudioSource { clip = "sound/console/button", playOnEnable = false },
        PlaySoundOnCertainRotation { axisIndexToCheck = 1 } })");
    int clicks = 0;
    // The angles run from 7 to 1078, just short of three turns. As 360 is no multiple of 7, each
    // turn meets other angles than the one before, so a click cannot rest on hitting one exact
    // angle.
    for (int degrees = 7; degrees < 3 * 360; degrees += 7) {
        // Silencing the source before each step means that a playing source afterwards was started
        // by that very step.
        source().Stop();
        source().GetTransform().SetLocalEulerAngles({0, static_cast<float>(degrees), 0});
        Step();
        clicks += source().IsPlaying();
    }
    EXPECT_EQ(clicks, 3);
}

TEST_F(MachineSoundsTest, AMotorHumsAlikeBothWaysAndKnocksOnlyWhenSwitchedOnOrStartingForwards)
{
    load(R"(local switch = ActivatableElementValueDecorator { input = input }
        return { Object "Machine" { input, switch, DummyControlableRideElement { valueProvider = switch, timeStretch = 0.1 },
                AudioSource {}, ContinuousRideElementSound { activationSound = exact "contactor",
                    initialMovementSound = exact "take-up" } },
            Object "Copy" { AudioSource {},
                CopyRideElementSound { targetContinuousRideElementSound = "/Machine", offPitch = 1, fullPitch = 2 } } })");
    // Whatever state the switch begins in, off and then on gives one definite switching on.
    Get<ActivatableElementValueDecorator>().TurnOff();
    Get<ActivatableElementValueDecorator>().TurnOn();
    EXPECT_EQ(playing("contactor"), 1);

    // Backwards comes first, so that a take-up sound heard in the second round can only stem from
    // the forward start. Half speed gives 0.1 + 0.9 * 0.5 = 0.55 in both directions, and the copy
    // lies halfway between its two pitches, at 1.5.
    for (const float value : {-0.5f, 0.5f}) {
        setInput(value);
        RunFor(0.8f);
        EXPECT_NEAR(source().Pitch(), 0.55f, 1e-4f);
        EXPECT_NEAR(source().Volume(), 0.55f, 1e-4f);
        EXPECT_NEAR(Get<AudioSource>("Copy").Pitch(), 1.5f, 1e-4f);
        EXPECT_EQ(playing("take-up"), value > 0);
    }
}

TEST_F(MachineSoundsTest, APartThatSwingsOnHumsWithItsMeasuredSpeedAndATapeKeepsToItsElementsTravel)
{
    load(R"(return { Object "Machine" { AudioSource {}, CalculateActualRotationSpeed { axis = "y" },
            ContinuousActualRotationRideElementSound { amplificationFactor = 0.5 } },
        Object "Tape" { DummyControlableRideElement {}, AudioSource { clip = "sound/machines/motor", playOnEnable = false },
            LerpClipPositionToRideElement {} } })");
    Transform& swing = source().GetTransform();
    // 1.5 degrees a frame is 90 degrees a second, which the meter reads as 0.9 and the sound halves to 0.45.
    for (const float degrees : {1.5f, -1.5f}) {
        for (int frame = 0; frame < 30; ++frame) {
            swing.SetLocalEulerAngles(swing.LocalEulerAngles() + Vector3{0, degrees, 0});
            Step();
        }
        // Both directions must give 0.1 + 0.405 = 0.505, so the sign of the speed may not reach
        // the sound.
        EXPECT_NEAR(source().Pitch(), 0.1f + 0.9f * 0.45f, 1e-3f);
        EXPECT_NEAR(source().Volume(), 0.1f + 0.9f * 0.45f, 1e-3f);
    }

    AudioSource& tape = Get<AudioSource>("Tape");
    Get<DummyControlableRideElement>().OverrideCurrentRelativeValue(0.25f);
    Step();
    EXPECT_FLOAT_EQ(tape.PlayPosition(), tape.Clip()->Length() * 0.25f);
}

TEST_F(MachineSoundsTest, AHydraulicStartsRunsAndStopsAndItsCompressorComesTenSecondsAfterTheStart)
{
    load(R"(return Object "Machine" { input, DummyControlableRideElement { valueProvider = input, timeStretch = 2 },
        AudioSource {}, HydraulicCompressorSound { hydraulicSound = exact "compressor" },
        RideStartAndStopSound { startSound = exact "valve-open", runningLoop = exact "pump", endSound = exact "latch" } })");
    // The last component listed is the RideStartAndStopSound. Switching it off and on must not
    // make it answer twice, which would show in the counts of 1 below.
    Get<Object>("Machine").Components().back()->SetEnabled(false);
    Get<Object>("Machine").Components().back()->SetEnabled(true);
    const double start = Time::Now();
    setInput(1);
    RunFor(0.15f);
    EXPECT_EQ(playing("valve-open"), 1);
    // The running loop's source is still mute while the start sound is heard, and has full volume
    // half a second later.
    EXPECT_EQ(source().Volume(), 0);
    RunFor(0.5f);
    EXPECT_EQ(source().Volume(), 1);

    // The input stays at 1, so the pump ends without a new command, and the end sound must be
    // playing by then.
    ASSERT_TRUE(RunUntil([] { return playing("pump") == 0; }));
    EXPECT_EQ(playing("latch"), 1);
    ASSERT_TRUE(RunUntil([] { return playing("compressor") == 1; }));
    // The ten seconds count from the moment the input was set, not from the end of the movement.
    EXPECT_NEAR(Time::Now() - start, 10, 0.1);
}

TEST_F(MachineSoundsTest, ALinearHydraulicPlaysItsThreeSoundsInTurnOnItsOwnSource)
{
    load(R"(return Object "Machine" { input, DummyControlableRideElement { valueProvider = input, timeStretch = 2 },
        AudioSource {}, HydraulicSoundControllerLinear { startSound = exact "valve-open", runningLoop = exact "pump",
            endSound = exact "latch" } })");
    setInput(1);
    // Each wait begins where the last one ended, so a sound that is skipped or out of turn fails.
    // The one source has to change its loop flag along with the clip, or the end sound would
    // repeat.
    for (const std::string_view clip : {"valve-open", "pump", "latch"}) {
        ASSERT_TRUE(RunUntil([&] { return playing(clip) == 1; })) << clip;
        EXPECT_EQ(source().Loop(), clip == "pump");
    }
}

TEST_F(MachineSoundsTest, OnlyTheFirstApplicationOfABrakeIsSilent)
{
    // The brake has no audio source of its own; its sounds are expected from the sibling that
    // carries the hint.
    load(R"(return Object "Ride" { Ride {}, Object "Machine" { AudioSource {}, BrakeSoundEmitterHint {} },
        Object "Brake" { input, BrakeRideElement { valueProvider = input, timeStretch = 0.3 },
            BrakeSoundController { applySound = exact "brake-apply", releaseSound = exact "brake-release" } } })");
    for (const auto& [value, sounds] : {std::pair{1.0f, false}, {0.0f, true}, {1.0f, true}}) {
        setInput(value);
        RunFor(0.2f);
        EXPECT_EQ(source().IsPlaying(), sounds);
        // Lets a sound run out before the next change, since a leftover one would pass for the new
        // one.
        RunFor(2);
    }
}

TEST_F(MachineSoundsTest, AGeneratorWithoutASoundWaitsForARidesAndScattersItRoundItsPoint)
{
    load(R"(return Object "Generator" { position = { 100, 5, 0 }, AmbientSoundGenerator {} })");
    RunFor(2);
    // The ride arrives when the generator has already run for two seconds with nothing to play, so
    // it must go on looking.
    load(R"(return Object "Ride" { AmbientRideSoundHolder { ambientRideSounds = exact "horn" } })");
    ASSERT_TRUE(RunUntil([] { return playing("horn") == 1; }, 1.2f));
    const Vector3 place = Get<AudioSource>().GetTransform().Position();
    // The scatter is sideways only: up to 20 units along x, while the height stays exactly that of
    // the generator.
    EXPECT_NEAR(place.x, 100, 20);
    EXPECT_EQ(place.y, 5);
}

TEST_F(MachineSoundsTest, EachVariantOfTheCrossfaderOverlapsTheNextByTheFadeTime)
{
    DefineFile("resources/Wind.lua", R"(return VariableSound { sourceClips = { "sound/machines/wind" },
        minimumPitch = 1, maximumPitch = 1, minimumVolume = 1 })");
    load(R"(return Object "Fader" { Crossfader {}, Object "A" { AudioSource {} }, Object "B" { AudioSource {} } })");
    Get<Crossfader>().SetTargetVolumePercent(0.5f);
    Get<Crossfader>().SetNewVariableSound(LoadAsset<VariableSound>("Wind"));
    RunFor(3.9f); // The clip lasts 5 s.
    EXPECT_EQ(Get<AudioSource>("A").Volume(), 0.5f);
    EXPECT_FALSE(Get<AudioSource>("B").IsPlaying());
    RunFor(0.6f);
    // After 4.5 s the two are halfway through the last second of the clip, so each has half of the
    // target volume: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Get<AudioSource>("A").Volume(), 0.25f, 0.03f);
    EXPECT_NEAR(Get<AudioSource>("B").Volume(), 0.25f, 0.03f);
}

} // namespace
