/*
 * Applies volume, crowd size and language to their services. The crowd level also leaves its
 * path-finding budget in a shared CrowdBudget, from which ForceNavMeshSettings() can set up the
 * navigation again without knowing the level.
 */
#include "foundation/settings/GameSettings.h"

#include "engine/audio/Audio.h"
#include "engine/core/Lists.h"
#include "engine/localization/Terms.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Search.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/IVisitorCap.h"

using namespace engine;

namespace {

struct CrowdBudget {
    int pathfindingIterationsPerFrame = 100;
};

constexpr int IterationsPerLevel = 220;
constexpr int VisitorsPerLevel = 22;
/// Seconds.
constexpr float avoidancePredictionTime = 0.75f;

} // namespace

void MasterVolumeSetting::Apply()
{
    Use<Audio>().SetMasterVolume(Value);
}

void CrowdSimulationSetting::Apply()
{
    if (!hasValidLevel())
        return;
    // Levels count from 0, hence the + 1: Mid (1) gives 220 * 2 = 440 steps and 22 * 2 = 44
    // visitors, Ultra (3) gives 880 and 88.
    Use<CrowdBudget>().pathfindingIterationsPerFrame = IterationsPerLevel * (SelectedLevel + 1);
    ForceNavMeshSettings();
    // With no cap in the loaded scenes only the navigation is set, so the setting must be applied
    // again once a scene brings one.
    if (auto* cap = FindLoaded<IVisitorCap>())
        cap->SetMaxAvailableHumans(VisitorsPerLevel * (SelectedLevel + 1));
}

void CrowdSimulationSetting::ForceNavMeshSettings()
{
    auto& navigation = Use<Navigation>();
    navigation.SetSearchStepsPerFrame(Use<CrowdBudget>().pathfindingIterationsPerFrame);
    navigation.SetAvoidancePredictionTime(avoidancePredictionTime);
}

std::vector<std::string> LanguageSetting::AvailableLevels() const
{
    return Use<Terms>().Languages();
}

int LanguageSetting::DefaultSelectedLevel() const
{
    return IndexOf(AvailableLevels(), Localization::Instance().getCurrentLoadedLanguage());
}

void LanguageSetting::Apply()
{
    if (hasValidLevel())
        Localization::Instance().switchLanguage(AvailableLevels()[SelectedLevel]);
}
