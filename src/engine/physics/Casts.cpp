/*
 * Answers ray and sphere queries by testing the colliders that pass the filter one by one with a
 * shared OdeProbe. A ray is a sphere of radius zero, so both kinds go through cast; the single
 * forms keep the nearest hit, the All forms a sorted list.
 */
#include "engine/physics/Casts.h"

#include "engine/physics/ColliderSet.h"
#include "engine/physics/OdeShape.h"

#include <algorithm>

namespace engine::Physics {
namespace {

template <class Visit>
void forEachCandidate(CastFilter filter, Visit visit)
{
    for (const ColliderSet::Entry& entry : Use<ColliderSet>().Entries()) {
        Collider& collider = *entry.collider;
        if (filter.layers.Contains(collider.GetObject().GetLayer()) &&
            (filter.includeTriggers || !collider.IsTrigger()) && collider.Shape())
            visit(collider);
    }
}

template <class Take>
void cast(Ray ray, float radius, float maxDistance, CastFilter filter, Take take)
{
    ray.direction = ray.direction.Normalized();
    // A direction without length is refused, and so is a NaN maxDistance, for which the comparison
    // is false; infinity passes. Callers then report no hits, since lists are cleared beforehand.
    if (!ray.origin.IsFinite() || !ray.direction.IsFinite() || ray.direction == Vector3::Zero ||
        !std::isfinite(radius) || !(maxDistance > 0))
        return;
    OdeProbe& probe = Use<OdeProbe>();
    forEachCandidate(filter, [&](Collider& collider) {
        if (const auto hit = probe.Cast(*collider.Shape(), ray, radius, maxDistance))
            take(CastHit{collider, hit->point, hit->normal, hit->distance});
    });
}

} // namespace

std::optional<CastHit> Raycast(const Ray& ray, float maxDistance, CastFilter filter)
{
    return SphereCast(ray, 0, maxDistance, filter);
}

std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance, CastFilter filter)
{
    std::optional<CastHit> nearest;
    cast(ray, radius, maxDistance, filter, [&](const CastHit& hit) {
        if (!nearest || hit.distance < nearest->distance)
            nearest = hit;
    });
    return nearest;
}

void RaycastAll(const Ray& ray, float maxDistance, std::vector<CastHit>& hits, CastFilter filter)
{
    SphereCastAll(ray, 0, maxDistance, hits, filter);
}

void SphereCastAll(const Ray& ray, float radius, float maxDistance, std::vector<CastHit>& hits, CastFilter filter)
{
    hits.clear();
    cast(ray, radius, maxDistance, filter, [&](const CastHit& hit) {
        // Inserts behind hits of equal distance, so the list is sorted at every step and ties keep
        // the order in which they were found.
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &CastHit::distance), hit);
    });
}

void OverlapSphere(Vector3 center, float radius, Refs<Collider>& found, CastFilter filter)
{
    found.clear();
    if (!center.IsFinite() || !std::isfinite(radius))
        return;
    // Around takes edge lengths, hence the doubled radius. The box spares distant colliders the
    // probe's test.
    const Bounds around = Bounds::Around(center, Vector3::One * (2 * radius));
    OdeProbe& probe = Use<OdeProbe>();
    forEachCandidate(filter, [&](Collider& collider) {
        if (around.Intersects(collider.WorldBounds()) && probe.Overlaps(*collider.Shape(), center, radius))
            found.emplace_back(collider);
    });
}

} // namespace engine::Physics
