/*
 * Places a mesh in the world by its object's transform, for measuring its bounds and for queueing
 * its draw.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields)
{
    fields.Inherit<Renderer>();
    fields.Optional("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::WorldBounds() const
{
    return mesh ? mesh->LocalBounds().Transformed(GetTransform().LocalToWorld()) : Bounds{};
}

// The mesh must be set, as it is dereferenced here.
void MeshRenderer::Enqueue(DrawQueue& queue, const Bounds& worldBounds)
{
    queue.AddMesh(*mesh, GetTransform().LocalToWorld(), worldBounds, Materials(), blockOrNone(), useReflectionProbes);
}

} // namespace engine
