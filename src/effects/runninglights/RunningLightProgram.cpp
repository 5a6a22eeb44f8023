/*
 * Compiles authored slots into end times and bit masks, and answers from them whether a channel is
 * lit at a given time. SetProgramDefinition rebuilds the compiled slots as a whole, so they always
 * match the stored definition. Looking up a channel changes nothing.
 */
#include "effects/runninglights/RunningLightProgram.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

std::uint32_t maskOf(std::string_view description)
{
    std::uint32_t mask = 0;
    // Character n sets bit n, so "101" gives 5. The cut to MaxChannels keeps the shift below 32
    // for descriptions that never went through Validate.
    for (int channel = 0; const char state : description.substr(0, TimeSlot::MaxChannels))
        mask |= std::uint32_t{state == TimeSlot::ON} << channel++;
    return mask;
}

} // namespace

void TimeSlot::Describe(Fields<TimeSlot>& fields)
{
    fields.Required("waitTime", &TimeSlot::waitTime);
    fields.Required("slotDescription", &TimeSlot::slotDescription);
}

Status TimeSlot::Validate() const
{
    // all_of is true for an empty text, hence the separate test for emptiness.
    const bool isBinary = std::ranges::all_of(slotDescription, [](char state) { return state == ON || state == OFF; });
    if (!isBinary || slotDescription.empty() || slotDescription.size() > MaxChannels)
        return Fail("slotDescription \"{}\" must be 1 to {} ones and zeros", slotDescription, MaxChannels);
    return {};
}

void RunningLightProgramDefinition::Describe(Fields<RunningLightProgramDefinition>& fields)
{
    fields.Items("userProgramTimeSlotsDescription", &RunningLightProgramDefinition::userProgramTimeSlotsDescription);
}

RunningLightProgram::RunningLightProgram(RunningLightProgramDefinition definition)
{
    SetProgramDefinition(std::move(definition));
}

void RunningLightProgram::SetProgramDefinition(RunningLightProgramDefinition definition)
{
    _programDefinition = std::move(definition);
    slots.clear();
    float end = 0;
    for (const TimeSlot& slot : _programDefinition.userProgramTimeSlotsDescription) {
        // Ends are running sums: waits of 0.2 and 0.3 give ends of 0.2 and 0.5, and the last one
        // is the duration.
        end += slot.waitTime;
        slots.push_back({end, maskOf(slot.slotDescription)});
    }
}

bool RunningLightProgram::IsChannelOn(int channel, float currentTime) const
{
    if (slots.empty() || channel < 0 || channel >= TimeSlot::MaxChannels)
        return false;
    // With a duration of 0.5, time 1.3 falls at 0.3 in the pass. A zero duration would make fmod
    // return NaN, so the position is then 0.
    const float inPass = Duration() != 0 ? std::fmod(currentTime, Duration()) : 0;
    const auto current =
        std::find_if(slots.begin(), slots.end() - 1, [inPass](const Slot& slot) { return inPass < slot.end; });
    return (current->litChannels >> channel & 1U) != 0;
}

bool RunningLightProgram::IsChannelOn(int channel) const
{
    return IsChannelOn(channel, static_cast<float>(Time::Now()));
}

RunningLightProgramDefinition RunningLightProgramDefinitionGenerator::GenerateRandomLightProgramDefinition(int channels,
                                                                                                           int numSlots)
{
    RunningLightProgramDefinition definition;
    // No slots give a program that is dark throughout. For the result to pass Validate, channels
    // must lie between 1 and 32.
    for (int i = 0; i < numSlots; ++i) {
        TimeSlot& slot = definition.userProgramTimeSlotsDescription.emplace_back();
        for (int channel = 0; channel < channels; ++channel)
            slot.slotDescription += Random::Range(0, 2) == 1 ? TimeSlot::ON : TimeSlot::OFF;
        slot.waitTime = Random::Range(0.1f, 0.5f);
    }
    return definition;
}
