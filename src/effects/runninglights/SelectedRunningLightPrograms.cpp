/*
 * Runs two independent routines on one light: one hands out programs and waits for their passes,
 * the other changes the speed at random. Each is held by a handle and stopped before it is started
 * again, so two copies never compete. OnStart fills the selection and starts the switching, while
 * the speed routine waits for its flag.
 */
#include "effects/runninglights/SelectedRunningLightPrograms.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/scene/Assets.h"

using namespace engine;

namespace {

/// Seconds until a light without a program, or one that stands still, is looked at again.
constexpr float IdleWait = 1;
// Bounds of the random speed. The lower one is above 0, which keepSwitching would treat as a
// standstill.
constexpr float SlowestAutomatic = 0.5f;
constexpr float FastestAutomatic = 5;

} // namespace

void SelectedRunningLightPrograms::Describe(Fields<SelectedRunningLightPrograms>& fields)
{
    fields.Required("runningLightResponsibleFor", &SelectedRunningLightPrograms::RunningLightResponsibleFor);
    fields.Optional("repeats", &SelectedRunningLightPrograms::repeats);
    fields.Optional("useRandom", &SelectedRunningLightPrograms::useRandom);
    fields.Operation("StartAutomatic", &SelectedRunningLightPrograms::StartAutomatic);
}

void SelectedRunningLightPrograms::addProgram(SharedProgram program)
{
    // Null programs are kept out, as handOutNext passes on whatever it finds in the selection.
    if (program)
        selectedPrograms.push_back(std::move(program));
}

void SelectedRunningLightPrograms::removeProgram(const SharedProgram& programToRemove)
{
    RemoveFirst(selectedPrograms, programToRemove);
}

void SelectedRunningLightPrograms::nextProgram()
{
    switchWait.Stop();
    switchWait = StartRoutine(keepSwitching());
}

void SelectedRunningLightPrograms::SetUseAutomatic(bool use)
{
    // Set before the routine starts, because varySpeed idles for as long as this is false.
    useAutomatic = use;
    if (use)
        StartAutomatic();
    else
        automatic.Stop();
}

void SelectedRunningLightPrograms::StartAutomatic()
{
    automatic.Stop();
    automatic = StartRoutine(varySpeed());
}

void SelectedRunningLightPrograms::OnStart()
{
    availablePrograms = LoadAsset<RunningLightProgramsObject>("ProgramsList");
    if (availablePrograms)
        selectedPrograms = availablePrograms->AllPrograms();
    nextProgram();
}

void SelectedRunningLightPrograms::handOutNext()
{
    const bool draws = useRandom && !selectedPrograms.empty();
    // The index moves before use, so it goes from 0 to 1 at first; with one program, 1 wraps back
    // to 0. A random draw leaves it alone, so the sequence later resumes where it stopped.
    if (!draws && ++activeIndex >= selectedPrograms.size())
        activeIndex = 0;
    if (!selectedPrograms.empty()) {
        const std::size_t index = draws ? Random::Index(selectedPrograms.size()) : activeIndex;
        RunningLightResponsibleFor->SetCurrentProgram(selectedPrograms[index]);
    }
}

Routine SelectedRunningLightPrograms::keepSwitching()
{
    const Ref<AbstractRunningLight> light = RunningLightResponsibleFor;
    while (light) {
        handOutNext();
        // The program stays on while the light stands still, and its passes count from the moment
        // movement is noticed. This also keeps the speed of 0 out of the division below. The light
        // is tested again after each wait because it may be gone by then.
        while (light && light->CurrentProgram() && light->Speed == 0)
            co_await Seconds(IdleWait);

        float wait = IdleWait;
        if (light && light->CurrentProgram())
            wait = light->CurrentProgram()->Duration() / light->Speed * static_cast<float>(repeats);
        co_await Seconds(wait);
    }
}

Routine SelectedRunningLightPrograms::varySpeed()
{
    while (!useAutomatic)
        co_await NextFrame();

    const Ref<AbstractRunningLight> light = RunningLightResponsibleFor;
    while (light) {
        // The duration is not divided by the speed: a program of 2 s keeps each speed for 2 s,
        // which is five passes at speed 5 and one at 0.5.
        const float wait = light->CurrentProgram() ? light->CurrentProgram()->Duration() : IdleWait;
        light->Speed = Random::Range(SlowestAutomatic, FastestAutomatic);
        AutomaticUsed.Raise(light->Speed);
        co_await Seconds(wait);
    }
}
