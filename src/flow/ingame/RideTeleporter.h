#pragma once

#include "engine/scene/Component.h"
#include "flow/rides/RideMetaObject.h"

class ILoader;
class StatusBarActivation;

/// Takes the walker to a ride behind the full loading screen, and closes the pause menu on the way. Its object must
/// stay active.
class RideTeleporter : public engine::Component {
public:
    /// A ride that is being operated is left first, which the player may refuse.
    void TeleportPlayerToRide(const RideMeta& target);

    static void TeleportPlayer(engine::Transform& player, const RideMetaObject& target);
    /// The rotation is degrees of pitch, which goes to the walker's camera, and of yaw.
    static void TeleportPlayer(engine::Transform& player, engine::Vector3 position, engine::Vector2 rotation);
    static void TeleportPlayer(engine::Transform& player, engine::Vector3 position) { player.SetPosition(position); }

    static std::string getTeleportWarning();

protected:
    void OnStart() override;

private:
    void loadWithLoader(const RideMeta& target, bool needToUnpause);
    engine::Routine teleport(ILoader& loader, RideMeta target, bool needToUnpause);

    engine::Ref<StatusBarActivation> activator;
    engine::Ref<engine::Transform> player;
};

/// On the walker: as it ends, it stores the spawn pose of the nearest ride, and the next walker begins there.
class SaveAndApplyLastPlayerPosition : public engine::Component {
public:
    static constexpr const char* positionSaveKey = "positionForNextStart";
    static constexpr const char* rotationSavekey = "rotationForNextStart";

protected:
    void OnWake() override;
    void OnStart() override { StartRoutine(applyPose()); }
    void OnDestroy() override;

private:
    void readPose();
    engine::Routine applyPose();

    /// Held from the start, since nothing should be loaded while the scene is torn down.
    std::vector<RideMeta> rides;
    /// Zero while none is stored.
    engine::Vector3 _lastPos;
    engine::Vector2 _lastRotation;
};
