#pragma once

#include "engine/render/DrawQueue.h"

namespace engine {

class Renderer;

/// Picks from the world's renderers those that a view or a shadow map needs.
class Culling {
public:
    /// Notes where every enabled renderer is. Once a frame, before the other two.
    void Survey();

    void QueueVisible(DrawQueue& queue, const View& view, std::span<const Bounds> probeAreas = {}) const;
    /// What `view` would show if it looked that way, within a light's volume, and wider than `smallest` metres.
    void QueueCasters(DrawQueue& queue, const View& view, const Frustum& volume, float smallest) const;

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
