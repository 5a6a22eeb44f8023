/*
 * Records commands on every ride, writes them to a program file, loads the ride afresh and plays
 * the file back. Open subscribes to the ride's controls, so that heard collects pairs of control
 * id and value in the order of their arrival. The test passes when the list from the playback
 * equals the one from the recording, which covers the ids, the values and their order.
 */
#include "engine/content/ContentFiles.h"
#include "ride/commands/RideCommandExecuter.h"
#include "ride/commands/ValueCommands.h"
#include "ride/elements/RideElementGUISpecification.h"
#include "ride/recording/ProgramFile.h"
#include "ride/recording/RideAutomaticPlayer.h"
#include "ride/recording/RideCommandRecorder.h"
#include "ride/registry/Ride.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace rides;

namespace {

class RecordedRides : public SceneTest {
protected:
    /// Notes each input that reaches a control.
    void Open(const std::string& ride)
    {
        Restart();
        Load(fmt::format(R"(
            local fittings = {{ require "kit.fittings.identity", require "kit.fittings.security",
                               require "kit.fittings.pipelines" }}
            return {{ (require("kit.rides").place("{}", {{ fittings = fittings }})) }})",
                         ride));
        Step();
        for (const auto& control : Get<Ride>().FindAllInChildren<RideElementGUISpecification>()) {
            // The id is captured by value, because the subscription is called long after this loop
            // has moved on to other controls.
            const auto note = [this, id = control->Id()](float value) { heard.emplace_back(id, value); };
            if (auto* lever = control->FindComponent<SimpleFloatValueProvider>())
                lever->InputValueChanged.Subscribe(lever, note);
            if (auto* toggle = control->FindComponent<SimpleBoolValueProvider>())
                toggle->InputValueChanged.Subscribe(toggle, note);
        }
    }

    std::vector<std::pair<std::string, float>> heard;
};

// A stored command names its control by a path, which two controls of a ride must not share.
TEST_F(RecordedRides, AStoredRecordingWorksTheSameControlsInANewGame)
{
    for (const std::filesystem::path file : ContentFiles().List("rides", ".lua")) {
        SCOPED_TRACE(file);
        Open(file.stem());
        auto& executer = Get<RideCommandExecuter>();
        RideCommandRecorder recorder;
        recorder.SetExecuterToRecord(executer);
        recorder.StartRecording();
        for (const auto& control : Get<Ride>().FindAllInChildren<RideElementGUISpecification>()) {
            // A toggle is set to the opposite of its present value, so the command does change
            // something. The levers get 0.625, which is 5/8 and exact in binary, so the comparison
            // at the end can ask for equality.
            if (const auto* toggle = control->FindComponent<SimpleBoolValueProvider>())
                executer.Execute(std::make_shared<SetBoolValueCommand>(control->Id(), !toggle->InputValue()));
            else if (control->FindComponent<SimpleFloatValueProvider>())
                executer.Execute(std::make_shared<SetFloatValueCommand>(control->Id(), 0.625f));
        }
        // Takes the notes and leaves heard empty, so the playback starts a list of its own.
        const auto recorded = std::exchange(heard, {});
        // Two empty lists would be equal as well and prove nothing.
        ASSERT_GE(recorded.size(), 2u);
        ASSERT_TRUE(WriteProgramFile("/user/run", *recorder.LastRecord()));

        Open(file.stem());
        const auto program = ReadProgramFile("/user/run");
        ASSERT_TRUE(program) << program.Message();
        auto& player = Get<Ride>().GetObject().Add<RideAutomaticPlayer>();
        player.SetCurrentProgram(*program);
        player.StartAutomatic();
        // The commands were executed without a step between them, so one second is enough to play
        // them all.
        RunFor(1);
        EXPECT_EQ(std::exchange(heard, {}), recorded);
    }
}

} // namespace
