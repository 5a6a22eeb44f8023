#pragma once

#include "engine/scene/Component.h"
#include "ride/recording/RideAutomaticProgram.h"

namespace VLM::Simulations::KLT::Control::Automatic {

class IRideAutomaticPlayer {
public:
    virtual ~IRideAutomaticPlayer() = default;
    /// From StartAutomatic until StopAutomatic, even after the last command.
    virtual bool IsPlaying() const = 0;
    virtual bool AutomaticAvailable() const = 0;
    /// Does nothing without a program. A replay that is under way goes on beside the new one, and cannot be stopped.
    virtual void StartAutomatic() = 0;
    virtual void StopAutomatic() = 0;
};

/// Replays a recorded program in game time, one command a frame at most. It runs the commands itself, so that no
/// executer announces them and no recorder hears them again.
class RideAutomaticPlayer : public engine::Component, public IRideAutomaticPlayer {
public:
    const std::shared_ptr<const ICommandTimeline>& CurrentProgram() const { return currentProgram; }
    void SetCurrentProgram(std::shared_ptr<const ICommandTimeline> program) { currentProgram = std::move(program); }

    bool IsPlaying() const override { return currentAutomaticRoutine.has_value(); }
    bool AutomaticAvailable() const override { return true; }
    void StartAutomatic() override;
    void StopAutomatic() override;

private:
    std::optional<engine::RoutineHandle> currentAutomaticRoutine;
    std::shared_ptr<const ICommandTimeline> currentProgram;
};

} // namespace VLM::Simulations::KLT::Control::Automatic
