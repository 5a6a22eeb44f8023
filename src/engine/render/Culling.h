#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/ShadowVolume.h"

namespace engine {

class Renderer;

/// Picks from the world's renderers those that a view or a shadow map needs.
class Culling {
public:
    /// Notes where every enabled renderer is. Once a frame, before the other two.
    void Survey();

    void QueueVisible(DrawQueue& queue, const View& view, std::span<const Bounds> probeAreas = {}) const;
    /// Which renderers a shadow map takes.
    struct Casters {
        /// What the map covers.
        Frustum volume;
        /// Where a caster has to be to throw a shadow into the view.
        ShadowReach reach;
        /// Metres across, below which a caster is left out, at `from` and for each metre away from it.
        float smallest = 0;
        float smallestPerMetre = 0;
        Vector3 from;
    };

    /// What `view` would show if it looked that way, at the detail of its shadows.
    void QueueCasters(DrawQueue& queue, const View& view, const Casters& casters) const;

private:
    struct Entry {
        Renderer* renderer;
        Bounds bounds;
        float diameter;
        int layer;
        bool castsShadows;
    };

    std::vector<Entry> entries;
};

} // namespace engine
