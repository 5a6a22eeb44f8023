/*
 * Checks the inputs of a ride and the stages that change their values on the way. Most tests put
 * one stage behind a lever, and Through() sets the lever and reads the stage at once, with no
 * frame between. A stage that depends on time therefore moves on when the test runs the scene.
 */
#include "engine/audio/AudioSource.h"
#include "ride/RigTest.h"
#include "ride/values/ActivatableElementValueDecorator.h"

namespace {

using namespace rides;

class ValuePipelineTest : public RigTest {
protected:
    /// One stage behind a lever of -2 to 2.
    void StartStage(const std::string& stage, const std::string& fields = {})
    {
        // The lever goes beyond 0 to 1, so a test can also feed a stage values outside that range.
        Start("Object 'Lever' { SimpleFloatValueProvider { minValue = -2, maxValue = 2 } }, Object 'Stage' { " + stage +
              " { input = '/Lever', " + fields + " }, AudioSource { playOnEnable = false, pitch = 1.5 } }");
    }

    float Through(float input)
    {
        Lever().SetInputValue(input);
        return Get<FloatValueDecorator>().Value();
    }
};

TEST_F(ValuePipelineTest, InputsClampIgnoreNaNAndAnnounceOnlyChanges)
{
    Start("Object 'Inputs' { SimpleFloatValueProvider {}, SimpleBoolValueProvider {} }");
    std::vector<float> values;
    Lever().InputValueChanged.Subscribe(&listener, [&](float value) { values.push_back(value); });
    Listen(Switch().InputValueChanged, "switch");

    // In the default range of 0 to 1, 1.7 arrives as 1, its repeat is silent, NaN leaves the value
    // as it was, and -0.2 arrives as 0.
    for (const float value : {1.7f, 1.7f, std::nanf(""), 0.5f, -0.2f})
        Lever().SetInputValue(value);
    Switch().SetInputValue(true);
    Switch().SetInputValue(true);

    EXPECT_THAT(values, ElementsAre(1, 0.5f, 0));
    EXPECT_THAT(Heard(), ElementsAre("switch"));
    EXPECT_EQ(Switch().Value(), 1);
}

TEST_F(ValuePipelineTest, TheMainSwitchBlocksUntilItIsTurnedOnOrDisabled)
{
    StartStage("ActivatableElementValueDecorator", "turnedOffValue = 0.1");
    auto& stage = Get<ActivatableElementValueDecorator>();
    Listen(stage.OnChangedState, "changed");
    EXPECT_EQ(Through(0.7f), 0.1f);

    stage.TurnOn();
    stage.TurnOn();
    EXPECT_EQ(Through(0.7f), 0.7f);
    // The second TurnOn() is announced too, though the stage was on already.
    EXPECT_EQ(Heard().size(), 2u);

    // Turned off, the stage would give 0.1; once disabled, it lets the input through whatever its
    // state.
    stage.TurnOff();
    stage.SetEnabled(false);
    EXPECT_EQ(Through(0.7f), 0.7f);
}

TEST_F(ValuePipelineTest, AStageWithoutInputComplainsAndTakesZero)
{
    Start("Object 'Orphan' { PlusMinusValueProvider {} }");
    // The missing input counts as 0, which becomes 0 * 2 - 1 = -1. Both reads together log the
    // error once.
    EXPECT_EQ(Get<FloatValueDecorator>().Value(), -1);
    EXPECT_EQ(Get<FloatValueDecorator>().AccelerationIntervalFactor(), 1);
    EXPECT_EQ(log.TakeErrors("Input of Orphan should not be null?"), 1);
}

TEST_F(ValuePipelineTest, PlusMinusSpreadsTheRangeAndClampsBeyondIt)
{
    StartStage("PlusMinusValueProvider");
    // 0.75 gives 0.75 * 2 - 1 = 0.5, while 1.3 would give 1.6 and is held at 1.
    EXPECT_THAT((std::vector{Through(-1), Through(0.5f), Through(0.75f), Through(1.3f)}), ElementsAre(-1, 0, 0.5f, 1));
}

TEST_F(ValuePipelineTest, ASelectorCommitsOnlyWhatHasStoodStill)
{
    StartStage("CommitInputWhenNotChanging", "stableTime = 2");
    // Each value stands for one of the two seconds it needs. The last one has then stood for 1 s,
    // and a further 1.1 s take it past the limit.
    for (const float passing : {1.0f, 2.0f, 1.0f, 2.0f}) {
        EXPECT_EQ(Through(passing), 0);
        RunFor(1);
    }
    EXPECT_EQ(Through(2), 0);
    RunFor(1.1f);
    EXPECT_EQ(Through(2), 2);
    EXPECT_EQ(Through(1), 2);
}

TEST_F(ValuePipelineTest, TheSoundStagePlaysOnArrivingAtEitherEnd)
{
    for (const bool onlyWhenOn : {false, true}) {
        Restart();
        StartStage("AudioValueDecorator", onlyWhenOn ? "onlyPlayWhenOn = true" : "");
        auto& source = Get<engine::AudioSource>();
        source.SetClip(engine::AudioClip::FromSamples("hiss", std::vector<float>(8000), 8000));
        source.SetPitch(0.5f);

        std::vector<bool> played;
        for (const float value : {0.0f, 1.0f, 1.0f, 0.5f, 0.0f}) {
            EXPECT_EQ(Through(value), value);
            played.push_back(source.IsPlaying());
            // Without this stop, the next reading could show the old sound still running instead
            // of a new start.
            source.Stop();
        }
        EXPECT_THAT(played, ElementsAre(false, true, false, false, !onlyWhenOn));
        // The 1.5 from the script has replaced the 0.5 set above.
        EXPECT_EQ(source.Pitch(), 1.5f);
    }
}

} // namespace
