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
    localBounds = {};
    keptBounds.value.reset();
}

Bounds Bulbs::WorldBounds() const
{
    if (points.empty())
        return {};
    const unsigned pose = GetTransform().PoseVersion();
    auto& kept = keptBounds.value;
    if (kept && kept->poseVersion == pose && kept->radius == radius)
        return kept->world;
    if (localBounds.IsEmpty()) {
        for (const Vector3 point : points)
            localBounds.Include(point);
    }
    const Bounds centres = localBounds.Transformed(GetTransform().LocalToWorld());
    kept = KeptBounds{pose, radius, {centres.min - Vector3::One * radius, centres.max + Vector3::One * radius}};
    return kept->world;
}

void Bulbs::Enqueue(DrawQueue& queue, const Bounds&)
{
    if (const MaterialSlots slots = Materials(); !slots.empty() && slots[0])
        queue.AddBulbs(points, radius, GetTransform().LocalToWorld(), slots[0]->GetTint(blockOrNone()));
}

} // namespace engine
