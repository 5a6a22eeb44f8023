/*
 * Carries the choice of VR from the menu into a ride's scene and acts on it there. OnWake applies
 * the choice to the display mode; OnStart then either destroys the object or strips the ride of
 * its normal cameras and other listed items and shows the first viewpoint. Meanwhile a routine
 * holds the loader until the display scene is out of the way. The operations step through
 * viewpoints, start the ride or leave for the menu.
 */
#include "flow/vr/MZ8_VRModeManager.h"

#include "effects/fog/FogEffecters.h"
#include "engine/core/Living.h"
#include "engine/presentation/VirtualReality.h"
#include "engine/scene/Scenes.h"
#include "flow/loading/Loader.h"
#include "flow/loading/SceneNames.h"
#include "ride/automatics/AbstractRideAutomatic.h"
#include "world/cameras/RideCamera.h"

using namespace engine;

namespace {

// Kept apart from the component, so the static setter can be called before any manager exists.
struct State {
    bool useVrMode = false;
};

} // namespace

void MZ8_VRModeManager::Describe(Fields<MZ8_VRModeManager>& fields)
{
    fields.Optional("cameraObjects", &MZ8_VRModeManager::cameraObjects);
    fields.Optional("objectNamesToDestroy", &MZ8_VRModeManager::objectNamesToDestroy);
    fields.Optional("objectsToDestroyInVR", &MZ8_VRModeManager::objectsToDestroyInVR);
    fields.Operation("NextCamera", &MZ8_VRModeManager::NextCamera);
    fields.Operation("StartExperience", &MZ8_VRModeManager::StartExperience);
    fields.Operation("BackToMainMenu", &MZ8_VRModeManager::BackToMainMenu);
    fields.Operation("Recenter", &MZ8_VRModeManager::Recenter);
}

bool MZ8_VRModeManager::UseVrMode()
{
    return Use<State>().useVrMode;
}

void MZ8_VRModeManager::SetUseVrMode(bool use)
{
    Use<State>().useVrMode = use;
}

void MZ8_VRModeManager::OnWake()
{
    // Set in both cases, so a ride entered without VR also clears a mode left on earlier.
    Use<VirtualReality>().enabled = UseVrMode();
}

void MZ8_VRModeManager::OnStart()
{
    // Comes first because prepareRide and StartExperience both rely on it. It may be null, and
    // both check for that.
    associateRide = rides::Ride::AssociatedRide(*this);
    if (!UseVrMode())
        return Destroy(GetObject());

    FullLoader::Instance().PerformLoading(this, [this](ILoader& loader) { StartRoutine(removeDisplay(loader)); });
    prepareRide();
    activateCamera(0);
}

void MZ8_VRModeManager::prepareRide()
{
    if (associateRide) {
        for (RideCamera* camera : associateRide->FindAllInChildren<RideCamera>(Include::Inactive))
            Destroy(camera);
        Destroy(associateRide->FindInParents<AbstractFogEffecter>());
    } else {
        Log::Warning("{} lies below no ride", Path());
    }
    Destroy(FindObjectWithTag("pult"));
    // The exchange empties the member before the loop, so no references to destroyed objects are
    // kept.
    for (Object* object : std::exchange(objectsToDestroyInVR, {}))
        Destroy(object);
    for (const std::string& name : std::exchange(objectNamesToDestroy, {}))
        Destroy(FindObject(name));
}

Routine MZ8_VRModeManager::removeDisplay(ILoader& loader)
{
    Scenes& scenes = Use<Scenes>();
    // Waits at least one frame before the first check, and then until the scene is no longer
    // loading, so that the unload does not meet a scene still on its way in.
    do
        co_await NextFrame();
    while (scenes.IsLoading(SceneNames::FairgroundDisplay));
    if (scenes.IsLoaded(SceneNames::FairgroundDisplay))
        scenes.Unload(SceneNames::FairgroundDisplay);
    // Reported last, once the unload has been requested, because the loader was handed this
    // component as the one it waits for.
    loader.StoppedLoading(this);
}

void MZ8_VRModeManager::activateCamera(std::size_t index)
{
    for (Object& camera : Living(cameraObjects))
        camera.SetActive(false);
    // An index out of range or an empty reference leaves every viewpoint off.
    if (index < cameraObjects.size() && cameraObjects[index])
        cameraObjects[index]->SetActive(true);
}

void MZ8_VRModeManager::NextCamera()
{
    const auto shown = std::ranges::find_if(cameraObjects, [](Object* camera) { return camera && camera->IsActive(); });
    // With three viewpoints and the last one shown, (2 + 1) % 3 gives 0, the first. If none is
    // active it also starts at 0, and an empty list takes that branch too, which avoids a
    // remainder by zero.
    activateCamera(shown == cameraObjects.end() ? 0 : (shown - cameraObjects.begin() + 1) % cameraObjects.size());
}

void MZ8_VRModeManager::StartExperience()
{
    if (auto* program = associateRide ? associateRide->FindInChildren<AbstractRideAutomatic>() : nullptr)
        program->StartAutomatic();
    else if (noProgram.First())
        Log::Warning("{} finds no automatic program", Path());
}

void MZ8_VRModeManager::BackToMainMenu()
{
    // Clears the wish as well as the mode, or the next ride scene would start in VR again.
    SetUseVrMode(false);
    Use<VirtualReality>().enabled = false;
    Use<Scenes>().Load(SceneNames::WayBack, LoadMode::Replace, Pace::AtOnce);
}
