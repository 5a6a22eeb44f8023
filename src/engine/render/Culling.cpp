/*
 * Lists the running renderers with their bounds, then filters that list for views and shadow maps.
 * Both queueing methods only read the list, so one survey serves several of them. Each begins the
 * queue, lets the accepted renderers add their own draws, and sorts at the end.
 */
#include "engine/render/Culling.h"

#include "engine/render/Renderer.h"

namespace engine {

void Culling::Survey()
{
    // Reading each renderer's bounds is mostly waiting for memory, so the loop asks for what it will read some
    // renderers ahead: first the renderer, and later what the renderer points to.
    constexpr std::size_t Ahead = 8;
    // Entries hold plain pointers, so they are good only while those renderers live.
    entries.clear();
    const std::span<Renderer* const> running = Renderer::Running();
    for (std::size_t i = 0; i < running.size(); ++i) {
        // Renderer 16 is asked for at step 0 and what it links to at step 8, by when its own
        // fields should have arrived.
        if (i + 2 * Ahead < running.size())
            running[i + 2 * Ahead]->PrefetchOwn();
        if (i + Ahead < running.size())
            running[i + Ahead]->PrefetchLinked();
        Renderer* renderer = running[i];
        const Bounds bounds = renderer->KeptWorldBounds();
        const float diameter = bounds.Size().Length();
        // Leaves out boxes without size and those whose size is infinite or not a number.
        if (diameter > 0 && std::isfinite(diameter))
            entries.push_back(
                {renderer, bounds, diameter, renderer->GetObject().GetLayer().index, renderer->castShadows});
    }
}

void Culling::QueueVisible(DrawQueue& queue, const View& view, std::span<const Bounds> probeAreas) const
{
    constexpr float FewestPixels = 1;
    // At 1000 pixels per metre this is 0.001, so at a depth of 50 a box must be over 0.05 metres
    // across. At a depth of zero or less the size test passes.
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
        // With 0.1 and 0.01 per metre, a caster 20 metres from `from` must be over 0.3 metres
        // across.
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
