/*
 * Leads from the menu to another scene or out of the program. Scene changes go through
 * LoadLevelWithLoader; the fairground turns VR mode off and a VR ride turns it on before loading,
 * while loadLevel leaves the mode as it was.
 */
#include "flow/menu/MenuSwitcher.h"

#include "engine/scene/World.h"
#include "flow/loading/LevelLoader.h"
#include "flow/loading/Loader.h"
#include "flow/loading/SceneNames.h"
#include "flow/vr/MZ8_VRModeManager.h"

using namespace engine;

void MenuSwitcher::Describe(Fields<MenuSwitcher>& fields)
{
    fields.Operation("loadLevel", &MenuSwitcher::loadLevel);
    fields.Operation("enterFairground", &MenuSwitcher::enterFairground);
    fields.Operation("endGame", &MenuSwitcher::endGame);
}

void MenuSwitcher::LoadLevelWithLoader(const std::string& sceneName)
{
    // Set before the load is asked for, so the full screen is already forced when loading begins.
    SmallLoaderIntermediate::Instance().SetForcedFullScreen(true);
    LevelLoader::Instance().loadLevel(sceneName);
}

void MenuSwitcher::enterFairground()
{
    MZ8_VRModeManager::SetUseVrMode(false);
    LoadLevelWithLoader(SceneNames::Fairground);
}

void MenuSwitcher::endGame()
{
    Quit();
}

void MenuStartVRRide::Describe(Fields<MenuStartVRRide>& fields)
{
    fields.Operation("StartVRRide", &MenuStartVRRide::StartVRRide);
}

void MenuStartVRRide::StartVRRide(const std::string& name)
{
    MZ8_VRModeManager::SetUseVrMode(true);
    MenuSwitcher::LoadLevelWithLoader(name);
}
