#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Which of the enabled colliders a query looks at.
struct CastFilter {
    LayerMask layers;
    bool includeTriggers = false;
};

struct CastHit {
    Ref<Collider> collider;
    /// On the collider's surface.
    Vector3 point;
    Vector3 normal;
    /// How far the ray, or the sphere's centre, has come.
    float distance = 0;
};

/// Questions to the colliders as they stand now. A cast does not hit a collider in which it starts, so a walker never
/// finds his own. Lists are cleared and filled: keep one, and asking allocates nothing.
namespace Physics {

std::optional<CastHit> Raycast(const Ray& ray, float maxDistance = Infinity, CastFilter filter = {});
std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance, CastFilter filter = {});

/// One hit for each collider, the nearest first.
void RaycastAll(const Ray& ray, float maxDistance, std::vector<CastHit>& hits, CastFilter filter = {});
void SphereCastAll(const Ray& ray, float radius, float maxDistance, std::vector<CastHit>& hits, CastFilter filter = {});

void OverlapSphere(Vector3 center, float radius, Refs<Collider>& found, CastFilter filter = {});

} // namespace Physics
} // namespace engine
