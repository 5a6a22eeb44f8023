/*
 * Follows the number of visitors and steers the Crossfader on the same object by it. Once enabled,
 * a routine polls until the three visitor components it reads are loaded, then updates the sound
 * five times a second until one of the two it still counts with is gone. The volume follows the
 * share of visitors smoothly, while the clip changes in steps.
 */
#include "audio/ambience/AmbientSoundManager.h"

#include "engine/core/Lists.h"
#include "engine/scene/Search.h"
#include "visitors/Namespaces.h"
#include "visitors/spawning/HumanSpawningSystem.h"
#include "visitors/spawning/HumansSpawnRateController.h"
#include "visitors/spawning/TellVisitorsToLeave.h"

using namespace engine;
using namespace visitors;

void AmbientSoundManager::Describe(Fields<AmbientSoundManager>& fields)
{
    fields.Required("crowdClips", &AmbientSoundManager::crowdClips);
    fields.Optional("minimumPercentage", &AmbientSoundManager::minimumPercentage);
}

Status AmbientSoundManager::Validate() const
{
    if (crowdClips.empty() || !FindComponent<Crossfader>())
        return Fail("needs a crowd sound, and a Crossfader on its object");
    return {};
}

void AmbientSoundManager::OnEnable()
{
    crossfader = FindComponent<Crossfader>();
    StartRoutine(followCrowd());
}

Routine AmbientSoundManager::followCrowd()
{
    Ref<HumanSpawningSystem> humanSpawningSystem;
    Ref<HumansSpawnRateController> humansSpawnRateController;
    Ref<TellVisitorsToLeave> tellVisitorsToLeave;
    while (!humanSpawningSystem || !humansSpawnRateController || !tellVisitorsToLeave) {
        humanSpawningSystem = FindLoaded<HumanSpawningSystem>();
        humansSpawnRateController = FindLoaded<HumansSpawnRateController>();
        tellVisitorsToLeave = FindLoaded<TellVisitorsToLeave>();
        co_await Seconds(0.5f);
    }
    maxPeople = humansSpawnRateController->MaxAvailableHumans();

    while (humanSpawningSystem && tellVisitorsToLeave) {
        apply(humanSpawningSystem->SpawnedHumansCount() - tellVisitorsToLeave->SentAwayCount());
        co_await Seconds(0.2f);
    }
}

void AmbientSoundManager::apply(int people)
{
    // The lower bound of 1 keeps a cap of 0 from dividing by zero.
    const float share = static_cast<float>(people) / static_cast<float>(std::max(maxPeople, 1));
    const float percentage = Clamp(share, minimumPercentage, 1.0f);
    crossfader->SetTargetVolumePercent(percentage);

    const int densities = Count(crowdClips);
    // With four clips, a percentage of 0.6 gives 2.4 and so clip 2, while 1.0 gives 4 and is held
    // to clip 3. Validate rules out an empty list, for which these bounds would cross.
    const int peopleThreshhold =
        std::clamp(static_cast<int>(percentage * static_cast<float>(densities)), 0, densities - 1);
    // Only a change is passed on, as each new sound restarts the Crossfader's cycle. The initial
    // -1 matches no clip, so the first update always sets one.
    if (std::exchange(oldPeopleThreshhold, peopleThreshhold) != peopleThreshhold)
        crossfader->SetNewVariableSound(crowdClips[peopleThreshhold]);
}
