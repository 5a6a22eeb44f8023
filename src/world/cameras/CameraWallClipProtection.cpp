/*
 * Shortens the distance between a camera and its pivot while an obstacle lies between them.
 * OnStart stores the authored distance; after that, each late frame looks for an obstacle behind
 * the pivot, eases the current distance towards it or back to the authored one, and places the
 * camera there. Distance and speed are carried from frame to frame, which keeps the movement
 * smooth.
 */
#include "world/cameras/CameraWallClipProtection.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

#include <algorithm>

using namespace engine;

void CameraWallClipProtection::Describe(Fields<CameraWallClipProtection>& fields)
{
    fields.Optional("clipMoveTime", &CameraWallClipProtection::clipMoveTime);
    fields.Optional("returnTime", &CameraWallClipProtection::returnTime);
    fields.Optional("closestDistance", &CameraWallClipProtection::closestDistance);
    fields.Optional("sphereCastRadius", &CameraWallClipProtection::sphereCastRadius);
    fields.Optional("raycastMask", &CameraWallClipProtection::raycastMask);
    fields.Optional("dontClipTag", &CameraWallClipProtection::dontClipTag);
}

void CameraWallClipProtection::OnStart()
{
    const Camera* camera = FindInChildren<Camera>();
    // On this way out m_Cam stays empty, which turns OnLateFrame off.
    if (!camera || !camera->GetTransform().Parent()) {
        Log::Warning("{} has no camera on a pivot", Path());
        return;
    }
    m_Cam = camera->GetTransform();
    // The length serves as the distance only for a camera straight behind the pivot. One at (0, 3,
    // -4) would get 5, and the first late frame would put it at (0, 0, -5).
    m_OriginalDist = m_CurrentDist = m_Cam->LocalPosition().Length();
}

void CameraWallClipProtection::OnLateFrame()
{
    if (!m_Cam || !m_Cam->Parent())
        return;
    const std::optional<float> obstacle = findObstacle(*m_Cam->Parent());
    obstructed = obstacle.has_value();

    const float target = obstacle.value_or(m_OriginalDist);
    // Moving in is quicker than moving out, so that the camera spends little time behind the
    // obstacle.
    const float smoothTime = target < m_CurrentDist ? clipMoveTime : returnTime;
    m_CurrentDist = SmoothDamp(m_CurrentDist, target, m_MoveVelocity, smoothTime, Time::Delta());
    // Applies to near and far obstacles alike: by default one at 0.2 still leaves the camera at
    // 0.5, and one slightly beyond the authored distance does not push it further out.
    m_CurrentDist = Clamp(m_CurrentDist, closestDistance, m_OriginalDist);
    m_Cam->SetLocalPosition(Vector3::Back * m_CurrentDist);
}

bool CameraWallClipProtection::blocksView(const Collider& collider) const
{
    const RigidBody* body = collider.Body();
    // A collider without a body blocks whatever its tag is.
    return !body || body->GetObject().Tag() != dontClipTag;
}

std::optional<float> CameraWallClipProtection::findObstacle(const Transform& pivot)
{
    const Vector3 lead = pivot.Forward() * sphereCastRadius;
    // Starts one radius in front of the pivot, so that the sphere only touches the pivot with its
    // rear. The sphere cast below adds that radius to its length to make up for it.
    Ray ray{pivot.Position() + lead, -pivot.Forward()};

    // A sphere does not hit what it starts in, so next to a wall a ray has to do.
    Physics::OverlapSphere(ray.origin, sphereCastRadius, overlaps, {raycastMask});
    if (std::ranges::any_of(overlaps, [this](const Collider* collider) { return blocksView(*collider); })) {
        ray.origin += lead;
        Physics::RaycastAll(ray, m_OriginalDist - sphereCastRadius, m_Hits);
    } else {
        Physics::SphereCastAll(ray, sphereCastRadius, m_OriginalDist + sphereCastRadius, m_Hits, {raycastMask});
    }

    // The first hit that blocks is taken for the nearest, which relies on the hits being in order
    // of distance.
    for (const CastHit& hit : m_Hits) {
        // Behind the pivot the local z is negative, so a hit at z -2 is returned as 2.
        if (blocksView(*hit.collider))
            return -pivot.InverseTransformPoint(hit.point).z;
    }
    return {};
}
