#pragma once

#include "engine/physics/Casts.h"

/// Pulls the camera below it towards its parent, the pivot, while something stands between the two.
/// The camera is authored straight behind the pivot.
class CameraWallClipProtection : public engine::Component {
public:
    static void Describe(engine::Fields<CameraWallClipProtection>& fields);

    /// Whether something is in the way.
    bool protecting() const { return obstructed; }

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    bool blocksView(const engine::Collider& collider) const;
    /// How far behind the pivot the nearest obstacle is.
    std::optional<float> findObstacle(const engine::Transform& pivot);

    /// Seconds for moving in, and for moving back out.
    float clipMoveTime = 0.05f;
    float returnTime = 0.4f;
    /// Metres.
    float closestDistance = 0.5f;
    float sphereCastRadius = 0.1f;
    engine::LayerMask raycastMask;
    /// Bodies with this tag are looked through.
    std::string dontClipTag = "Player";

    engine::Ref<engine::Transform> m_Cam;
    float m_OriginalDist = 0;
    float m_CurrentDist = 0;
    float m_MoveVelocity = 0;
    bool obstructed = false;
    /// Members, so that a frame does not allocate.
    std::vector<engine::CastHit> m_Hits;
    engine::Refs<engine::Collider> overlaps;
};
