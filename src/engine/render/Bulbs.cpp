/*
 * Holds many points as one renderer and queues them with a single call, tinted by the first
 * material. Their box is worked out when first asked for and then kept.
 */
#include "engine/render/Bulbs.h"

#include "engine/render/DrawQueue.h"

namespace engine {

void Bulbs::Describe(Fields<Bulbs>& fields)
{
    fields.Inherit<Renderer>();
    fields.Optional("points", &Bulbs::points);
    fields.Optional("radius", &Bulbs::radius);
}

void Bulbs::SetPoints(std::vector<Vector3> newPoints)
{
    points = std::move(newPoints);
    // An empty box marks the old one as stale, and PoseBounds gathers it anew.
    localBounds = {};
}

Bounds Bulbs::WorldBounds() const
{
    const Bounds* centres = PoseBounds();
    // Growing after the transform keeps the radius free of the object's scale.
    return centres ? centres->Transformed(GetTransform().LocalToWorld()).Grown(radius) : Bounds{};
}

const Bounds* Bulbs::PoseBounds() const
{
    if (points.empty())
        return nullptr;
    if (localBounds.IsEmpty()) {
        for (const Vector3 point : points)
            localBounds.Include(point);
    }
    return &localBounds;
}

void Bulbs::Enqueue(DrawQueue& queue, const Bounds&)
{
    if (const MaterialSlots slots = Materials(); !slots.empty() && slots[0])
        queue.AddBulbs(points, radius, GetTransform().LocalToWorld(), slots[0]->GetTint(blockOrNone()));
}

} // namespace engine
