/*
 * Stamps each announced command with the time since recording began and adds it to the current
 * program.
 */
#include "ride/recording/RideCommandRecorder.h"

namespace VLM::Simulations::KLT::Commands {

void RideCommandRecorder::SetExecuterToRecord(ICommandExecuter& executer)
{
    // Without this, the former executer's commands would still be recorded.
    if (currentExecuter)
        currentExecuter->OnExecutingCommand.Unsubscribe(this);
    currentExecuter = executer;
    executer.OnExecutingCommand.Subscribe(this, &RideCommandRecorder::Record);
}

void RideCommandRecorder::StartRecording()
{
    if (isRecording)
        return;
    recordStartTime = engine::Time::Now();
    // A fresh object leaves a program that LastRecord has handed out unchanged.
    currentAutomaticProgramWriter = std::make_shared<rides::RideAutomaticProgram>();
    isRecording = true;
    OnStartedRecording.Raise();
}

void RideCommandRecorder::EndRecording()
{
    // The flag falls before the event, so listeners already see the recording as over, and a
    // second call raises nothing.
    if (std::exchange(isRecording, false))
        OnFinishedRecording.Raise();
}

void RideCommandRecorder::Record(const std::shared_ptr<ICommand>& command)
{
    // Subtracting in double and narrowing afterwards keeps short gaps exact even late in a long
    // session.
    if (isRecording)
        currentAutomaticProgramWriter->Add(static_cast<float>(engine::Time::Now() - recordStartTime), command);
}

} // namespace VLM::Simulations::KLT::Commands
