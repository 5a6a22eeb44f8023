/*
 * Small components that set a scene up as it starts. The largest checks whether the fairground is
 * loaded and, if not, runs a routine that adds the scenes a ride needs and makes the ride active;
 * the others fill in the version text and turn VR off.
 */
#include "flow/startup/SceneStarters.h"

#include "engine/content/ContentFiles.h"
#include "engine/platform/Platform.h"
#include "engine/presentation/VirtualReality.h"
#include "engine/ui/graphics/Text.h"
#include "flow/loading/LevelLoader.h"
#include "flow/loading/SceneNames.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "world/cameras/RideCameraChange.h"

using namespace engine;

namespace {

void AddUnlessLoaded(const std::string& scene)
{
    if (!Use<Scenes>().IsLoaded(scene))
        LevelLoader::Instance().loadLevelAdditive(scene);
}

} // namespace

bool IsolatedRideTestMode::IsStandaloneRide()
{
    return !Use<Scenes>().IsLoaded(SceneNames::Fairground);
}

void IsolatedRideTestMode::OnWake()
{
    if (IsStandaloneRide())
        StartRoutine(setUp());
    else
        Destroy(this);
}

Routine IsolatedRideTestMode::setUp()
{
    // Puts the set-up off by a frame, so that OnWake has returned before scenes are added and the
    // ride is searched for.
    co_await NextFrame();
    LevelLoader::Instance().loadLevelAdditive(SceneNames::Globals);
    AddUnlessLoaded(SceneNames::TicketDisplay);

    if (auto* cameras = FindLoaded<RideCameraChange>()) {
        const Refs<RideCamera> all = cameras->AllRideCameras();
        // An empty list passes null instead of reading a first element that does not exist.
        cameras->ActivateRideCamera(all.empty() ? nullptr : all.front().Get());
    } else {
        Log::Warning("{} finds no ride cameras", Path());
    }
    if (rides::Ride* ride = FindLoaded<rides::Ride>()) {
        rides::ActiveRideRegistrar::Instance().SetRideInRange(ride);
        rides::ActiveRideRegistrar::Instance().SetActiveRide(ride);
    } else {
        Log::Warning("{} finds no ride", Path());
    }
    AddUnlessLoaded(SceneNames::TicketGround);
}

Status VersionNumberDisplay::Validate() const
{
    if (!FindComponent<ui::Text>())
        return Fail("needs a Text beside it");
    return {};
}

void VersionNumberDisplay::OnStart()
{
    // If the file can't be read the text shows "loc", which is shorter than six characters and so
    // passes through substr whole.
    const std::string commit = Use<ContentFiles>().Read("_commit.txt").ValueOr("loc");
    FindComponent<ui::Text>()->SetText(fmt::format("v{} [{}]", Platform::Version(), commit.substr(0, 6)));
}

void DeactivateVirtualReality::OnWake()
{
    Use<VirtualReality>().enabled = false;
    Destroy(this);
}
