#pragma once

#include "engine/content/Fields.h"

#include <cstdint>

/// One step of a program.
struct TimeSlot {
    static constexpr char ON = '1';
    static constexpr char OFF = '0';
    static constexpr int MaxChannels = 32;

    static void Describe(engine::Fields<TimeSlot>& fields);
    engine::Status Validate() const;

    /// Seconds of program time.
    float waitTime = 0;
    /// ON or OFF for each channel, channel 0 first. Channels beyond its end are dark.
    std::string slotDescription;
};

/// In content, a list of slots: `{ { slotDescription = "10", waitTime = 0.2 }, ... }`.
struct RunningLightProgramDefinition {
    static void Describe(engine::Fields<RunningLightProgramDefinition>& fields);

    std::vector<TimeSlot> userProgramTimeSlotsDescription;
};

/// Says which channels are lit at any time. It keeps no time itself, so any number of lights may share it.
class IRunningLightProgram {
public:
    virtual ~IRunningLightProgram() = default;

    virtual const std::string& ProgramName() const = 0;
    /// Of one pass, in seconds of program time.
    virtual float Duration() const = 0;
    /// Channels count from 0. The program repeats for ever; all negative times fall into the first slot.
    virtual bool IsChannelOn(int channel, float currentTime) const = 0;
};

using SharedProgram = std::shared_ptr<const IRunningLightProgram>;

/// A definition turned into one bit mask for each slot.
class RunningLightProgram : public IRunningLightProgram {
public:
    RunningLightProgram() = default;
    explicit RunningLightProgram(RunningLightProgramDefinition definition);

    const RunningLightProgramDefinition& ProgramDefinition() const { return _programDefinition; }
    void SetProgramDefinition(RunningLightProgramDefinition definition);

    const std::string& ProgramName() const override { return programName; }
    void SetProgramName(std::string name) { programName = std::move(name); }

    float Duration() const override { return slots.empty() ? 0 : slots.back().end; }
    bool IsChannelOn(int channel, float currentTime) const override;
    /// At the game's own time.
    bool IsChannelOn(int channel) const;

private:
    struct Slot {
        /// Seconds from the start of the pass. This moment already belongs to the next slot.
        float end;
        std::uint32_t litChannels;
    };

    RunningLightProgramDefinition _programDefinition;
    std::vector<Slot> slots;
    std::string programName;
};

namespace RunningLightProgramDefinitionGenerator {

/// An aid to authoring: each channel is lit by the toss of a coin, and each slot lasts 0.1 to 0.5 s.
RunningLightProgramDefinition GenerateRandomLightProgramDefinition(int channels, int numSlots);

} // namespace RunningLightProgramDefinitionGenerator
