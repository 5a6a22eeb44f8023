/*
 * Moves the walker to a ride's spawn pose and carries such a pose over to the next start. A
 * request first has an active status bar deactivated, then queues a routine on the full loader,
 * which moves the player behind the screen and reports back a frame later. The second component
 * reads the stored pose as it wakes, applies it with its rotation a frame after the start, and
 * stores a new one as it is destroyed.
 */
#include "flow/ingame/RideTeleporter.h"

#include "engine/render/Camera.h"
#include "engine/streaming/Loaders.h"
#include "flow/ingame/PauseMenu.h"
#include "flow/loading/Loader.h"
#include "foundation/localization/Loca.h"
#include "foundation/persistence/ExtendedPrefs.h"
#include "foundation/persistence/SaveFactory.h"
#include "interface/hud/shell/StatusBarActivation.h"
#include "world/player/MZ8Player.h"
#include "world/player/NavMeshPlayerMovement.h"

#include <algorithm>

using namespace engine;
namespace SaveFactory = VLM::Pelmo::SaveFactory;

namespace {

void TogglePauseMenu()
{
    if (auto* menu = FindLoaded<PauseMenu>())
        menu->TogglePause();
}

/// What is absent or damaged reads as zero, so the origin stands for no position.
bool IsValid(Vector3 position)
{
    // A NaN or infinite coordinate makes the distance non-finite, so one test covers all three.
    // Points within 1 of the origin count as absent too: (0.5, 0, 0) is rejected, (0, 0, 2)
    // passes.
    const float distance = Distance(position, Vector3::Zero);
    return std::isfinite(distance) && distance > 1;
}

} // namespace

void RideTeleporter::OnStart()
{
    activator = FindLoaded<StatusBarActivation>();
    if (!activator)
        Log::Warning("{} finds no status bar", Path());
    const auto* mark = FindLoaded<MZ8Player>(Include::Inactive);
    // What gets moved is the parent of the MZ8Player's object, found even while inactive. Without
    // the component or a parent, the teleporter moves its own object.
    player = mark && mark->GetTransform().Parent() ? mark->GetTransform().Parent() : &GetTransform();
}

void RideTeleporter::TeleportPlayerToRide(const RideMeta& target)
{
    if (!activator || !activator->State())
        return loadWithLoader(target, true);
    // This is a toggle, so it must run once per teleport. Having closed the menu here, the
    // callback passes false, or the routine would open it again.
    TogglePauseMenu();
    // The answer may come after the teleporter has ended, hence the checked Ref, and the ride is
    // captured by value to outlast this call.
    activator->deactivateStatusBar(getTeleportWarning(), [self = Ref(this), target] {
        if (self)
            self->loadWithLoader(target, false);
    });
}

void RideTeleporter::TeleportPlayer(Transform& player, const RideMetaObject& target)
{
    TeleportPlayer(player, target.SpawnPosition(), target.SpawnRotation());
}

void RideTeleporter::TeleportPlayer(Transform& player, Vector3 position, Vector2 rotation)
{
    // Yaw turns the body and pitch only the camera: a rotation of (10, 90) turns the walker by 90
    // degrees and tilts the camera by 10.
    player.SetPose(position, Quaternion::Euler({0, rotation.y, 0}));
    auto* movement = player.FindComponent<NavMeshPlayerMovement>();
    if (!movement || !movement->Cam())
        return Log::Warning("{} has no walker's camera to turn", player.Path());
    movement->Cam()->GetTransform().SetLocalEulerAngles({rotation.x, 0, 0});
    movement->RecalibrateRotations();
}

std::string RideTeleporter::getTeleportWarning()
{
    return Loca::Get("teleport_warning");
}

void RideTeleporter::loadWithLoader(const RideMeta& target, bool needToUnpause)
{
    FullLoader::Instance().PerformLoading(this, [this, target, needToUnpause](ILoader& loader) {
        StartRoutine(teleport(loader, target, needToUnpause));
    });
}

// Takes the ride by value, because the routine goes on after its caller has returned and a
// reference could dangle after the first wait.
Routine RideTeleporter::teleport(ILoader& loader, RideMeta target, bool needToUnpause)
{
    co_await Seconds(FullLoader::Instance().ShowDelay());
    if (needToUnpause)
        TogglePauseMenu();
    // Forced before the move, so that chunks which start to load at the new position queue on the
    // full loader and keep its screen up.
    SmallLoaderIntermediate::Instance().SetForcedFullScreen(true);
    if (player)
        TeleportPlayer(*player, *target);
    co_await NextFrame();
    loader.StoppedLoading(this);
}

void SaveAndApplyLastPlayerPosition::OnWake()
{
    rides = RideMetaObjectList::Load();
    auto* member = FindInChildren<StreamingMember>(Include::Inactive);
    if (member)
        member->SetEnabled(false);
    readPose();
    if (member)
        member->SetEnabled(true);
}

void SaveAndApplyLastPlayerPosition::readPose()
{
    const ExtendedPrefs exPref(SaveFactory::SaveFile());
    _lastPos = exPref.GetVector3(positionSaveKey);
    if (!IsValid(_lastPos) || !SaveFactory::SaveFile().HasKey(rotationSavekey))
        return;
    // A damaged rotation leaves the initial one in place, while the position is still used.
    if (const Vector2 stored = exPref.GetVector2(rotationSavekey); std::isfinite(stored.x) && std::isfinite(stored.y))
        _lastRotation = stored;
    RideTeleporter::TeleportPlayer(GetTransform(), _lastPos);
}

Routine SaveAndApplyLastPlayerPosition::applyPose()
{
    co_await NextFrame();
    if (IsValid(_lastPos))
        RideTeleporter::TeleportPlayer(GetTransform(), _lastPos, _lastRotation);
}

void SaveAndApplyLastPlayerPosition::OnDestroy()
{
    // The minimum of an empty range is undefined, so without rides the stored pose stays as it
    // was.
    if (rides.empty())
        return;
    // With rides 30 and 12 away, the spawn pose of the second is stored, not the walker's own
    // position. On a tie the first in the list wins.
    const RideMeta nearest = std::ranges::min(
        rides, {}, [this](const RideMeta& ride) { return Distance(ride->SpawnPosition(), GetTransform().Position()); });
    ExtendedPrefs exPref(SaveFactory::SaveFile());
    exPref.SetVector3(positionSaveKey, nearest->SpawnPosition());
    exPref.SetVector2(rotationSavekey, nearest->SpawnRotation());
    SaveFactory::Save();
}
