/*
 * Works the buttons of a recording rig and checks that a recording is stored, replayed after a
 * pause and kept when a later write fails.
 */
#include "ride/RigTest.h"
#include "ride/recording/RideAutomaticPlayer.h"
#include "support/OverlayClick.h"

namespace {

class TestAutomaticTest : public RigTest {
protected:
    TestAutomaticTest()
    {
        Load("return { (require 'workshop.recording') }");
        Get("RecordingRig").SetActive(true);
        Step();
    }

    void Click(std::string_view button) { ClickOverlayButton(*world, button); }
    rides::RideAutomaticPlayer& Player() { return Get<rides::RideAutomaticPlayer>(); }
};

TEST_F(TestAutomaticTest, ARecordingGoesThroughItsFileAndPlaysFiveSecondsAfterTheInputsAreReset)
{
    Click("Start Record ");
    // The button draws at random, so it is pressed until the switch is on, or until the clock
    // reaches 3 s.
    while (!Switch().InputValue() && engine::Time::Now() < 3)
        Click("Randomize Lift");
    Click("Randomize Engine");
    Click("Finish Record ");
    const float speed = Lever().InputValue();
    ASSERT_NE(speed, 0);
    EXPECT_TRUE(files->FileExists("MyFile.bin"));

    Click("Replay Record ");
    // After 4.8 s the five second pause still holds the inputs at zero; after 9.8 s the replay has
    // had 4.8 s to finish.
    RunFor(4.8f);
    EXPECT_EQ(Lever().InputValue(), 0);
    EXPECT_FALSE(Switch().InputValue() || Player().IsPlaying());
    RunFor(5);
    EXPECT_EQ(Lever().InputValue(), speed);
    EXPECT_TRUE(Switch().InputValue());
}

TEST_F(TestAutomaticTest, AFailureToStoreIsLoggedAndKeepsThePlayersProgram)
{
    Click("Finish Record ");
    EXPECT_EQ(log.TakeErrors("nothing has been recorded"), 1);

    Click("Start Record ");
    Click("Finish Record ");
    const auto program = Player().CurrentProgram();
    ASSERT_NE(program, nullptr);
    files->SetReadOnly(true);
    Click("Start Record ");
    Click("Finish Record ");
    EXPECT_EQ(log.TakeErrors("MyFile.bin"), 1);
    // Comparing the pointers shows that a failed write does not replace the program.
    EXPECT_EQ(Player().CurrentProgram(), program);
}

} // namespace
