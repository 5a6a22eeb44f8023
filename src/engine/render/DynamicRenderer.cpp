/*
 * Lets a subclass append its triangles to the queue's shared geometry, then queues the stretch
 * that was added as one draw with the first material.
 */
#include "engine/render/DynamicRenderer.h"

#include "engine/render/DrawQueue.h"

namespace engine {

void DynamicRenderer::Enqueue(DrawQueue& queue, const Bounds& worldBounds)
{
    const MaterialSlots slots = Materials();
    if (queue.IsForShadows() || slots.empty() || !slots[0])
        return;
    // Taken before the build, as other renderers' indices may already be there.
    const std::size_t firstIndex = queue.Geometry().indices.size();
    buildGeometry(queue.GetView(), queue.Geometry());
    queue.AddGeometry(firstIndex, worldBounds, *slots[0], blockOrNone());
}

} // namespace engine
