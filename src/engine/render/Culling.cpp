#include "engine/render/Culling.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Search.h"

namespace engine {

void Culling::Survey()
{
    entries.clear();
    ForEachLoaded<Renderer>([&](Renderer& renderer) {
        if (!renderer.IsActiveAndEnabled())
            return;
        const Bounds bounds = renderer.KeptWorldBounds();
        const float diameter = bounds.Size().Length();
        if (diameter > 0 && std::isfinite(diameter))
            entries.push_back(
                {&renderer, bounds, diameter, renderer.GetObject().GetLayer().index, renderer.castShadows});
    });
}

void Culling::QueueVisible(DrawQueue& queue, const View& view, std::span<const Bounds> probeAreas) const
{
    constexpr float FewestPixels = 1;
    const float smallestPerMetre = FewestPixels / view.PixelsPerMetre();
    queue.Begin(view, probeAreas);
    for (const Entry& entry : entries) {
        if (view.Shows(entry.layer, entry.bounds) &&
            entry.diameter > smallestPerMetre * view.DepthOf(entry.bounds.Center()) &&
            entry.renderer->HasDetailFor(view))
            entry.renderer->Enqueue(queue, entry.bounds);
    }
    queue.Sort();
}

void Culling::QueueCasters(DrawQueue& queue, const View& view, const Frustum& volume, float smallest) const
{
    queue.BeginShadows(view);
    for (const Entry& entry : entries) {
        if (entry.castsShadows && entry.diameter > smallest && view.Admits(entry.layer, entry.bounds) &&
            volume.Intersects(entry.bounds) && entry.renderer->HasDetailFor(view))
            entry.renderer->Enqueue(queue, entry.bounds);
    }
    queue.Sort();
}

} // namespace engine
