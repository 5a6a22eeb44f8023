/*
 * Tests running light programs and the components that hand them out. A program is a list of timed
 * slots that answers which channels are on at a given time, and it repeats after its duration.
 * DefaultRunningLightProgram gives a light its first program, and SelectedRunningLightPrograms
 * moves a light through a list, in order or at random. Timing expectations combine the 2 s
 * programs, the light's speed and three passes for each program.
 */
#include "effects/runninglights/DefaultRunningLightProgram.h"
#include "effects/runninglights/SelectedRunningLightPrograms.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

// Shows the first four channels as digits. Channels count from 0 here, so the first digit is the
// first character of a slot.
std::string litAt(const IRunningLightProgram& program, float time)
{
    std::string lit;
    for (int channel = 0; channel < 4; ++channel)
        lit += program.IsChannelOn(channel, time) ? '1' : '0';
    return lit;
}

TEST(RunningLightProgramTest, ASlotsEndBelongsToTheNextAndThePassRepeats)
{
    const RunningLightProgram program({{{0.5f, "1000"}, {0.25f, "011"}, {0.25f, "0001"}}});
    EXPECT_EQ(program.Duration(), 1);
    // A time of 7.6 falls 0.6 into the pass and meets the second slot, whose missing fourth
    // character counts as off. Negative times give the first slot and do not wrap backwards: -0.1
    // would otherwise be 0.9 and show "0001".
    const std::pair<float, const char*> cases[]{{0.2f, "1000"}, {0.5f, "0110"},  {0.75f, "0001"}, {1, "1000"},
                                                {7.6f, "0110"}, {-0.1f, "1000"}, {-0.6f, "1000"}};
    for (const auto& [time, lit] : cases)
        EXPECT_EQ(litAt(program, time), lit) << time;
}

TEST(RunningLightProgramTest, EmptyTimelessAndWidestProgramsAnswerSoundly)
{
    RunningLightProgram program;
    EXPECT_EQ(litAt(program, 1), "0000");
    EXPECT_EQ(program.Duration(), 0);

    // With a total of 0 s there is no pass to take a remainder of, and the last slot answers.
    program.SetProgramDefinition({{{0, "10"}, {0, "01"}}});
    EXPECT_EQ(litAt(program, 3), "0100");

    // 32 characters are the widest slot. Asking for channel 32, one past the end, must simply
    // answer off.
    program.SetProgramDefinition({{{1, "1" + std::string(30, '0') + "1"}}});
    EXPECT_EQ(program.Duration(), 1);
    EXPECT_TRUE(program.IsChannelOn(31, 0));
    EXPECT_FALSE(program.IsChannelOn(32, 0));
}

class ProgramsTest : public SceneTest {
protected:
    /// The programs A, B and C, each 2 s long, and a light that they are handed to.
    void loadSwitched()
    {
        // The list must exist before the light loads. Its order gives the indices for program(): A
        // is 0, B is 1 and C is 2.
        DefineFile("resources/ProgramsList.lua", R"(
            local function program(name)
                return RunningLightProgramObject { programName = name,
                    programDefinition = { { slotDescription = "1", waitTime = 2 } } }
            end
            return RunningLightProgramsObject { program "A", program "B", program "C" })");
        Load(R"(return { Object "Light" { require("kit.running").switched(RunningLightForGroup { speed = 2 }) } })");
        Step();
    }

    AbstractRunningLight& light() { return Get<AbstractRunningLight>("Light"); }
    SelectedRunningLightPrograms& switcher() { return Get<SelectedRunningLightPrograms>(); }
    std::string playing() { return light().CurrentProgram()->ProgramName(); }
    SharedProgram program(int index) { return switcher().AvailablePrograms()->AllPrograms()[index]; }

    // Calls nextProgram the given number of times and joins the names that are playing after each
    // call.
    std::string skip(int times)
    {
        std::string played;
        for (int i = 0; i < times; ++i) {
            switcher().nextProgram();
            played += playing();
        }
        return played;
    }
};

TEST_F(ProgramsTest, AMalformedSlotFailsTheLoad)
{
    // An empty slot, a foreign character, and 33 channels, one more than a slot may have.
    for (const std::string& slot : {std::string(), std::string("10x1"), std::string(33, '1')}) {
        const Status loaded = TryLoad(fmt::format(R"(return {{ Object "P" {{ RunningLightProgramComponent {{
            programDefinition = {{ {{ slotDescription = "{}", waitTime = 1 }} }} }} }} }})",
                                                  slot));
        ASSERT_FALSE(loaded) << slot;
        EXPECT_THAT(loaded.Message(), HasSubstr("ones and zeros"));
    }
}

TEST_F(ProgramsTest, ARandomDefinitionHasTheShapeThatWasAskedFor)
{
    const auto slots = RunningLightProgramDefinitionGenerator::GenerateRandomLightProgramDefinition(6, 40)
                           .userProgramTimeSlotsDescription;
    EXPECT_THAT(slots, SizeIs(40));
    EXPECT_THAT(slots, Each(AllOf(Field(&TimeSlot::slotDescription, MatchesRegex("[01]{6}")),
                                  Field(&TimeSlot::waitTime, AllOf(Ge(0.1f), Le(0.5f))))));
    // Guards against slots that are all ones or all zeros. Only patterns of ones followed by zeros
    // lack "01", 7 of the 64 possible, so forty such slots in a row are practically ruled out.
    EXPECT_THAT(slots, Contains(Field(&TimeSlot::slotDescription, HasSubstr("01"))));
}

TEST_F(ProgramsTest, TheDefaultProgramPrefersTheAssetAndOutlivesItsHandOut)
{
    // Each case offers one source less: the asset shows "1", the named component "01", and the
    // component on the same object "001". The light sits one level below, so the program has to
    // reach a child.
    Load(R"(
        local function slot(lit) return { { slotDescription = lit, waitTime = 1 } } end
        local elsewhere = RunningLightProgramComponent { programDefinition = slot "01" }
        local function case(name, default)
            return Object(name) { default, RunningLightProgramComponent { programDefinition = slot "001" },
                Object "Below" { RunningLightForGroup {} } }
        end
        return { Object "Elsewhere" { elsewhere },
            case("Asset", DefaultRunningLightProgram { programComponent = elsewhere,
                programObject = RunningLightProgramObject { programDefinition = slot "1" } }),
            case("Named", DefaultRunningLightProgram { programComponent = elsewhere }),
            case("Beside", DefaultRunningLightProgram {}) })");
    Step(2);
    // The component removes itself after handing over its program, and the lights must still have
    // theirs.
    EXPECT_EQ(FindLoaded<DefaultRunningLightProgram>(), nullptr);
    for (const auto& [name, lit] :
         {std::pair{"Asset/Below", "1000"}, {"Named/Below", "0100"}, {"Beside/Below", "0010"}})
        EXPECT_EQ(litAt(*Get<AbstractRunningLight>(name).CurrentProgram(), 0), lit) << name;
}

TEST_F(ProgramsTest, ProgramsFollowInOrderFromTheSecondEachForItsPasses)
{
    loadSwitched();
    std::string played;
    RunFor(0.5f);
    // A 2 s program at speed 2 takes 1 s for a pass, so it stays for three looks. The half second
    // before puts each look in the middle of a pass.
    for (int second = 0; second < 10; ++second, RunFor(1))
        played += playing();
    EXPECT_EQ(played, "BBBCCCAAAB") << "2 s at twice the speed, three times";
}

TEST_F(ProgramsTest, TheSelectionMayShrinkRepeatItselfAndRunEmpty)
{
    loadSwitched();
    EXPECT_EQ(skip(1), "C");
    // With B and C removed only A remains, and skipping repeats it.
    switcher().removeProgram(program(1));
    switcher().removeProgram(program(2));
    EXPECT_EQ(skip(2), "AA");

    // The null is ignored, and C is entered twice. The order A, C, C read on from A gives "CCAC".
    switcher().addProgram(nullptr);
    switcher().addProgram(program(2));
    switcher().addProgram(program(2));
    EXPECT_EQ(skip(4), "CCAC");

    switcher().SetUseRandom(true);
    EXPECT_THAT(skip(60), AllOf(HasSubstr("AA"), HasSubstr("C"), Not(HasSubstr("B"))));

    const std::string last = playing();
    // C stands in the selection twice, so it is removed twice. With nothing left, nextProgram
    // keeps the last program.
    for (const int index : {0, 2, 2})
        switcher().removeProgram(program(index));
    EXPECT_EQ(skip(1), last);
}

TEST_F(ProgramsTest, ALightThatStandsStillKeepsItsProgramAndGoesOnWhenItMoves)
{
    loadSwitched();
    // Speed 0 stops the automatic change, since no pass ever ends, but skipping by hand still
    // works.
    light().Speed = 0;
    EXPECT_EQ(skip(1), "C");
    RunFor(10.5f);
    EXPECT_EQ(playing(), "C");

    light().Speed = 6;
    // Three passes take 3 * 2 / 6 = 1 s at this speed. After 2 s one change has happened, from C
    // to A, and the next is due at 2.5 s.
    RunFor(2);
    EXPECT_EQ(playing(), "A") << "half a second until the speed is read, and one for the three passes";
}

TEST_F(ProgramsTest, TheAutomaticDrawsOneSpeedForEachPassUntilItIsSwitchedOff)
{
    loadSwitched();
    std::vector<float> speeds;
    switcher().AutomaticUsed.Subscribe(nullptr, [&](float speed) { speeds.push_back(speed); });
    // Starting alone draws nothing as long as the automatic is not in use.
    switcher().StartAutomatic();
    RunFor(1);
    EXPECT_THAT(speeds, IsEmpty());

    switcher().SetUseAutomatic(true);
    RunFor(5);
    switcher().SetUseAutomatic(false);
    RunFor(5);
    // Three draws fit into 5 s at one every 2 s, the program's own duration. The count is fixed
    // although the speeds are random, so the wait cannot depend on the speed drawn. The 5 s after
    // switching off add none, and the light keeps the last speed.
    ASSERT_THAT(speeds, AllOf(SizeIs(3), Each(AllOf(Ge(0.5f), Le(5)))));
    EXPECT_EQ(light().Speed, speeds.back());
}

} // namespace
