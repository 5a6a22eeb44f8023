#pragma once

#include "effects/runninglights/AbstractRunningLight.h"
#include "effects/runninglights/AuthoredPrograms.h"

/// Carries the new speed.
using AutomaticInUse = engine::Event<float>;

/// Hands a running light one program after another out of the operator's selection, which begins as the whole of
/// content/resources/ProgramsList.lua. The first to be played is the second of the list.
class SelectedRunningLightPrograms : public engine::Component {
public:
    static void Describe(engine::Fields<SelectedRunningLightPrograms>& fields);

    /// Null before the start, and when the list could not be loaded.
    const IRunningLightProgramms* AvailablePrograms() const { return availablePrograms.get(); }

    /// A program that is selected twice is played twice.
    void addProgram(SharedProgram program);
    void removeProgram(const SharedProgram& programToRemove);
    /// Switches now, and counts the passes from here. With nothing selected the light keeps its program.
    void nextProgram();

    /// The passes that each program plays; it holds from the next switch on.
    int Repeats() const { return repeats; }
    void SetRepeats(int passes) { repeats = passes; }

    bool UseRandom() const { return useRandom; }
    void SetUseRandom(bool random) { useRandom = random; }

    /// The automatic gives the light a random speed again and again.
    bool UseAutomatic() const { return useAutomatic; }
    void SetUseAutomatic(bool use);
    /// It idles until UseAutomatic is set.
    void StartAutomatic();

    AutomaticInUse AutomaticUsed;

protected:
    void OnStart() override;

private:
    void handOutNext();
    engine::Routine keepSwitching();
    engine::Routine varySpeed();

    engine::Ref<AbstractRunningLight> RunningLightResponsibleFor;
    int repeats = 3;
    bool useRandom = false;

    std::shared_ptr<const IRunningLightProgramms> availablePrograms;
    std::vector<SharedProgram> selectedPrograms;
    std::size_t activeIndex = 0;
    bool useAutomatic = false;
    engine::RoutineHandle switchWait;
    engine::RoutineHandle automatic;
};
