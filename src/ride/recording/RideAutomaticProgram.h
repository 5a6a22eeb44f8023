#pragma once

#include "ride/commands/CommandTraits.h"

#include <cmath>
#include <limits>
#include <map>

namespace VLM::Simulations::KLT::Control::Automatic {

/// Commands by their seconds since the start of the recording.
using CommandsByTime = std::map<float, std::shared_ptr<Commands::ICommand>>;

class ICommandTimeline {
public:
    virtual ~ICommandTimeline() = default;
    virtual const CommandsByTime& Timeline() const = 0;
};

class IRideAutomaticProgramCommandAdder {
public:
    virtual ~IRideAutomaticProgramCommandAdder() = default;
    /// The time must be finite. One that is taken moves on to the next free float, so that order is kept.
    virtual void Add(float time, std::shared_ptr<Commands::ICommand> command) = 0;
};

/// A recorded run of a ride.
class RideAutomaticProgram : public ICommandTimeline, public IRideAutomaticProgramCommandAdder {
public:
    const CommandsByTime& Timeline() const override { return timeline; }

    void Add(float time, std::shared_ptr<Commands::ICommand> command) override
    {
        engine::Assert(std::isfinite(time), "a command's time must be finite");
        while (timeline.contains(time))
            time = std::nextafter(time, std::numeric_limits<float>::infinity());
        timeline.emplace(time, std::move(command));
    }

private:
    CommandsByTime timeline;
};

} // namespace VLM::Simulations::KLT::Control::Automatic
