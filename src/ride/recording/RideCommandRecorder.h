#pragma once

#include "ride/commands/RideCommandExecuter.h"
#include "ride/recording/RideAutomaticProgram.h"

namespace VLM::Simulations::KLT::Commands {

class ICommandRecorder {
public:
    virtual ~ICommandRecorder() = default;
    virtual bool IsRecording() const = 0;
    /// The program being recorded, or the last one; null before the first.
    virtual std::shared_ptr<const rides::ICommandTimeline> LastRecord() const = 0;
    /// Begins a new program, unless one is being recorded.
    virtual void StartRecording() = 0;
    virtual void EndRecording() = 0;
    /// Does nothing while no program is being recorded.
    virtual void Record(const std::shared_ptr<ICommand>& command) = 0;

    engine::Event<> OnStartedRecording;
    engine::Event<> OnFinishedRecording;
};

/// Writes down, in game time, the commands that one executer announces.
class RideCommandRecorder : public engine::Tracked, public ICommandRecorder {
public:
    /// In place of the one so far.
    void SetExecuterToRecord(ICommandExecuter& executer);

    bool IsRecording() const override { return isRecording; }
    std::shared_ptr<const rides::ICommandTimeline> LastRecord() const override { return currentAutomaticProgramWriter; }
    void StartRecording() override;
    void EndRecording() override;
    void Record(const std::shared_ptr<ICommand>& command) override;

private:
    std::shared_ptr<rides::RideAutomaticProgram> currentAutomaticProgramWriter;
    engine::Ref<ICommandExecuter> currentExecuter;
    double recordStartTime = 0;
    bool isRecording = false;
};

} // namespace VLM::Simulations::KLT::Commands
