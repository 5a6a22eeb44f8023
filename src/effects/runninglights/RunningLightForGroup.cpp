/*
 * Copies the program's state into the group's channels on every update, and writes 0 to all of
 * them when the light is not running.
 */
#include "effects/runninglights/RunningLightForGroup.h"

using namespace engine;

void RunningLightForGroup::Describe(Fields<RunningLightForGroup>& fields)
{
    fields.Inherit<AbstractRunningLight>();
    fields.Optional("group", &RunningLightForGroup::group);
}

void RunningLightForGroup::OnWake()
{
    if (!group)
        group = FindComponent<AbstractRunningLightGroup>();
}

void RunningLightForGroup::runningLightUpdate(float programTime)
{
    if (!group)
        return;
    // Group channels must be numbered from 1 without gaps, because the count serves as the highest
    // number.
    for (int channel = 1; channel <= group->ChannelCount(); ++channel) {
        const bool lit = isRunning() && CurrentProgram()->IsChannelOn(channel - 1, programTime);
        group->SetEmission(channel, lit ? 1 : 0);
    }
}
