#pragma once

#include "effects/runninglights/RunningLightProgram.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

/// A nameless program that is written into a ride.
class RunningLightProgramComponent : public engine::Component, public IRunningLightProgram {
public:
    static void Describe(engine::Fields<RunningLightProgramComponent>& fields);

    const RunningLightProgramDefinition& ProgramDefinition() const { return programDefinition; }
    /// Lights that play the program follow at once.
    void SetProgramDefinition(RunningLightProgramDefinition definition);
    /// What a light holds on to.
    SharedProgram Program() const { return program; }

    const std::string& ProgramName() const override { return program->ProgramName(); }
    float Duration() const override { return program->Duration(); }
    bool IsChannelOn(int channel, float currentTime) const override;

protected:
    void OnWake() override { program->SetProgramDefinition(programDefinition); }

private:
    std::shared_ptr<RunningLightProgram> program = std::make_shared<RunningLightProgram>();
    RunningLightProgramDefinition programDefinition;
};

/// A named program that all rides share.
class RunningLightProgramObject : public engine::Asset, public IRunningLightProgram {
public:
    static void Describe(engine::Fields<RunningLightProgramObject>& fields);
    engine::Status Prepare() override;

    const RunningLightProgram& Program() const { return program; }

    const std::string& ProgramName() const override { return programName; }
    float Duration() const override { return program.Duration(); }
    bool IsChannelOn(int channel, float currentTime) const override;

private:
    RunningLightProgram program;
    RunningLightProgramDefinition programDefinition;
    std::string programName;
};

class IRunningLightProgramms {
public:
    virtual ~IRunningLightProgramms() = default;
    virtual std::vector<SharedProgram> AllPrograms() const = 0;
};

/// The programs that the operator chooses from, in the order of the tab.
class RunningLightProgramsObject : public engine::Asset, public IRunningLightProgramms {
public:
    static void Describe(engine::Fields<RunningLightProgramsObject>& fields);

    std::vector<SharedProgram> AllPrograms() const override { return {allPrograms.begin(), allPrograms.end()}; }

private:
    std::vector<std::shared_ptr<RunningLightProgramObject>> allPrograms;
};
