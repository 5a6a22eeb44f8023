/*
 * Picks one program at the start, gives it to the lights found below, and removes itself. The
 * choice is made once, so later changes to the fields have no effect.
 */
#include "effects/runninglights/DefaultRunningLightProgram.h"

using namespace engine;

void DefaultRunningLightProgram::Describe(Fields<DefaultRunningLightProgram>& fields)
{
    fields.Optional("programComponent", &DefaultRunningLightProgram::ProgramComponent);
    fields.Optional("programObject", &DefaultRunningLightProgram::ProgramObject);
    fields.Optional("runningLightToAssignTo", &DefaultRunningLightProgram::RunningLightToAssignTo);
}

void DefaultRunningLightProgram::OnStart()
{
    const SharedProgram program = chooseProgram();
    // Even a null program is handed on, so the lights' earlier choice does not survive when
    // nothing was found.
    for (AbstractRunningLight* light : FindAllInChildren<AbstractRunningLight>())
        light->SetCurrentProgram(program);
    Destroy(*this);
}

SharedProgram DefaultRunningLightProgram::chooseProgram() const
{
    if (ProgramObject)
        return ProgramObject;
    // The search beside this component happens only when no component was assigned.
    const auto* component = ProgramComponent ? ProgramComponent.Get() : FindComponent<RunningLightProgramComponent>();
    return component ? component->Program() : nullptr;
}
