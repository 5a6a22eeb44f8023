/*
 * Turns a control's call or the start of a scene into a scene load. The loads go through
 * LevelLoader and its loading screen, except that LoadBackgroundScene asks the scene system
 * directly. LoadSecondRide first strikes the blacklisted rides from a copy of its list and then
 * draws one of the rest.
 */
#include "flow/loading/LevelRequests.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/scene/Search.h"
#include "flow/loading/LevelLoader.h"
#include "flow/loading/SceneNames.h"

using namespace engine;

void LevelLoadForButton::Describe(Fields<LevelLoadForButton>& fields)
{
    using ByName = void (LevelLoadForButton::*)(const std::string&);
    // LoadLevel is overloaded, so the cast picks the version that takes a name; the bare address
    // would be ambiguous.
    fields.Operation("LoadLevel", static_cast<ByName>(&LevelLoadForButton::LoadLevel));
}

void LevelLoadForButton::LoadLevel(const std::string& levelName)
{
    LevelLoader::Instance().loadLevel(levelName);
}

void LevelLoadForButton::LoadLevel(std::shared_ptr<const RideTicketData> ticket)
{
    // The follow-up runs frames later, when the menu scene is already unloaded. It therefore
    // shares ownership of the ticket and captures nothing of this component.
    LevelLoader::LeaveScene(SceneNames::Menu, [ticket] { LevelLoader::Instance().loadLevel(*ticket); });
}

void StartLoadingLevel::Describe(Fields<StartLoadingLevel>& fields)
{
    fields.Required("levelNameToLoad", &StartLoadingLevel::levelNameToLoad);
    fields.Optional("additive", &StartLoadingLevel::additive);
    fields.Optional("delayed", &StartLoadingLevel::delayed);
    fields.Optional("delay", &StartLoadingLevel::delay);
}

Routine StartLoadingLevel::load()
{
    // The delay counts only while the flag is set. With both defaults the request goes out after
    // 0.1 seconds.
    if (delayed)
        co_await Seconds(delay);
    if (additive)
        LevelLoader::Instance().loadLevelAdditive(levelNameToLoad);
    else
        LevelLoader::Instance().loadLevel(levelNameToLoad);
}

void LoadBackgroundScene::Describe(Fields<LoadBackgroundScene>& fields)
{
    fields.Required("SceneToLoad", &LoadBackgroundScene::SceneToLoad);
}

void LoadBackgroundScene::OnStart()
{
    Use<Scenes>().Load(SceneToLoad, LoadMode::Add, Pace::Gentle);
}

void SecondRideBlacklist::Describe(Fields<SecondRideBlacklist>& fields)
{
    fields.Optional("_blacklistedIds", &SecondRideBlacklist::_blacklistedIds);
}

void LoadSecondRide::SecondRideSpec::Describe(Fields<SecondRideSpec>& fields)
{
    fields.Required("sceneName", &SecondRideSpec::sceneName);
    fields.Required("id", &SecondRideSpec::id);
}

void LoadSecondRide::Describe(Fields<LoadSecondRide>& fields)
{
    fields.Optional("secondRideSpecs", &LoadSecondRide::secondRideSpecs);
}

void LoadSecondRide::OnStart()
{
    std::vector<SecondRideSpec> candidates = secondRideSpecs;
    if (const auto* blacklist = FindLoaded<SecondRideBlacklist>())
        std::erase_if(candidates, [&](const auto& spec) { return Contains(blacklist->BlacklistedIds(), spec.id); });
    // No index can be drawn from an empty list, which is what remains when all rides are
    // blacklisted. With a, b and c configured and b blacklisted, index 0 gives a and index 1 gives
    // c.
    if (!candidates.empty())
        LevelLoader::Instance().loadLevelAdditive(candidates[Random::Index(candidates.size())].sceneName);
}
