#pragma once

#include "effects/runninglights/AbstractRunningLight.h"
#include "effects/runninglights/AuthoredPrograms.h"

/// As it starts, hands one program to every running light on and below its object, and then goes. It takes the
/// asset, or else the component, or else the component beside it, or else none.
class DefaultRunningLightProgram : public engine::Component {
public:
    static void Describe(engine::Fields<DefaultRunningLightProgram>& fields);

    engine::Ref<RunningLightProgramComponent> ProgramComponent;
    std::shared_ptr<RunningLightProgramObject> ProgramObject;
    /// A note for the author; the other lights get the program all the same.
    engine::Ref<AbstractRunningLight> RunningLightToAssignTo;

protected:
    void OnStart() override;

private:
    SharedProgram chooseProgram() const;
};
