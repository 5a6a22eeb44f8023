/*
 * Makes authored program definitions playable: the component and the asset each keep a definition
 * as a field and pass it to an inner RunningLightProgram, which answers for the channels. This has
 * to happen before the program is asked anything, so the component does it on waking and the asset
 * in Prepare.
 */
#include "effects/runninglights/AuthoredPrograms.h"

using namespace engine;

void RunningLightProgramComponent::Describe(Fields<RunningLightProgramComponent>& fields)
{
    fields.Required("programDefinition", &RunningLightProgramComponent::programDefinition);
}

void RunningLightProgramComponent::SetProgramDefinition(RunningLightProgramDefinition definition)
{
    programDefinition = std::move(definition);
    // The program object stays the same and only its definition is replaced, so lights that
    // already hold it need not be given a new one.
    program->SetProgramDefinition(programDefinition);
}

bool RunningLightProgramComponent::IsChannelOn(int channel, float currentTime) const
{
    return program->IsChannelOn(channel, currentTime);
}

void RunningLightProgramObject::Describe(Fields<RunningLightProgramObject>& fields)
{
    fields.Required("programDefinition", &RunningLightProgramObject::programDefinition);
    fields.Optional("programName", &RunningLightProgramObject::programName);
}

Status RunningLightProgramObject::Prepare()
{
    // Describe fills only the field; until this call the inner program knows nothing of it.
    program.SetProgramDefinition(programDefinition);
    return {};
}

bool RunningLightProgramObject::IsChannelOn(int channel, float currentTime) const
{
    return program.IsChannelOn(channel, currentTime);
}

void RunningLightProgramsObject::Describe(Fields<RunningLightProgramsObject>& fields)
{
    fields.Items("allPrograms", &RunningLightProgramsObject::allPrograms);
}
