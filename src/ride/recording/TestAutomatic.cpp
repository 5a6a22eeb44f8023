/*
 * Draws a row of buttons and labels in each frame to change two inputs, record the changes and
 * replay them. The random changes run through the executer, where the recorder hears them. A
 * finished recording is written to a file and read back, and the player gets the reloaded program
 * rather than the recorded one.
 */
#include "ride/recording/TestAutomatic.h"

#include "engine/core/Random.h"
#include "engine/ui/graphics/DeveloperOverlay.h"
#include "ride/commands/ValueCommands.h"
#include "ride/recording/ProgramFile.h"

namespace {

constexpr const char* FileName = "MyFile.bin";

// Columns are 100 wide and start 110 apart, which leaves a gap of 10: column 2 starts at 230.
constexpr engine::Rectangle column(int index)
{
    return {10 + 110 * static_cast<float>(index), 10, 100, 20};
}

} // namespace

void TestAutomatic::Describe(engine::Fields<TestAutomatic>& fields)
{
    fields.Required("engineInput", &TestAutomatic::engineInput);
    fields.Required("liftInput", &TestAutomatic::liftInput);
}

void TestAutomatic::OnStart()
{
    recorder.SetExecuterToRecord(executer);
    automaticPlayer = GetObject().Add<rides::RideAutomaticPlayer>();
}

void TestAutomatic::OnFrame()
{
    auto& overlay = engine::Use<engine::ui::DeveloperOverlay>();
    if (overlay.Button(column(0), "Randomize Engine"))
        randomizeEngine();
    if (overlay.Button(column(1), "Randomize Lift"))
        randomizeLift();
    if (overlay.Button(column(2), "Start Record "))
        recorder.StartRecording();
    if (overlay.Button(column(3), "Finish Record "))
        finishRecording();
    overlay.Label(column(4), recorder.IsRecording() ? "True" : "False");
    if (overlay.Button(column(5), "Replay Record "))
        StartRoutine(replay());
    overlay.Label(column(6), automaticPlayer->IsPlaying() ? "True" : "False");
}

void TestAutomatic::randomizeEngine()
{
    const float value = engine::Random::Range(engineInput->MinValue(), engineInput->MaxValue());
    // Set through a command rather than on the input itself, since the recorder hears only what
    // the executer announces.
    executer.Execute(std::make_shared<rides::SetFloatValueCommand>(engineInput, value));
}

void TestAutomatic::randomizeLift()
{
    executer.Execute(std::make_shared<rides::SetBoolValueCommand>(liftInput, engine::Random::Value() < 0.5f));
}

void TestAutomatic::finishRecording()
{
    // Ends the recording first, so that no further command joins the program while it is stored.
    // Pressed again without a new recording, the button stores the last one once more.
    recorder.EndRecording();
    if (const engine::Status reloaded = storeAndReload(); !reloaded)
        engine::Log::Error("{}: {}", Path(), reloaded.Message());
}

engine::Status TestAutomatic::storeAndReload()
{
    if (!recorder.LastRecord())
        return engine::Fail("nothing has been recorded");
    if (engine::Status written = rides::WriteProgramFile(FileName, *recorder.LastRecord()); !written)
        return written;
    const auto program = rides::ReadProgramFile(FileName);
    if (!program)
        return program.GetError();
    // Reached only when both writing and reading succeeded; after a failure the player keeps the
    // program it had.
    automaticPlayer->SetCurrentProgram(*program);
    return {};
}

engine::Routine TestAutomatic::replay()
{
    // Puts both inputs at rest directly, past the executer, so that the reset does not end up in a
    // recording. The commands' own times count only from the end of the five seconds.
    engineInput->SetInputValue(0);
    liftInput->SetInputValue(false);
    co_await engine::Seconds(5);
    automaticPlayer->StartAutomatic();
}
