#include "engine/render/Culling.h"

#include "engine/render/Renderer.h"

namespace engine {

void Culling::Survey()
{
    entries.clear();
    for (Renderer* renderer : Renderer::Running()) {
        const Bounds bounds = renderer->KeptWorldBounds();
        const float diameter = bounds.Size().Length();
        if (diameter > 0 && std::isfinite(diameter))
            entries.push_back(
                {renderer, bounds, diameter, renderer->GetObject().GetLayer().index, renderer->castShadows});
    }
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

void Culling::QueueCasters(DrawQueue& queue, const View& view, const Casters& casters) const
{
    queue.BeginShadows(view);
    for (const Entry& entry : entries) {
        if (entry.castsShadows &&
            entry.diameter >
                casters.smallest + casters.smallestPerMetre * Distance(entry.bounds.Center(), casters.from) &&
            view.Admits(entry.layer, entry.bounds) && casters.volume.Intersects(entry.bounds) &&
            casters.reach.Intersects(entry.bounds) && entry.renderer->HasShadowDetailFor(view))
            entry.renderer->Enqueue(queue, entry.bounds);
    }
    queue.Sort();
}

} // namespace engine
