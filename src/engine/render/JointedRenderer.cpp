/*
 * Queues one tinted mesh for each part, placed by its joint. All parts share the figure's bounds
 * and the surface material, and differ only in mesh, pose and tint.
 */
#include "engine/render/JointedRenderer.h"

#include "engine/core/Lists.h"
#include "engine/render/DrawQueue.h"

namespace engine {

void JointedRenderer::Part::Describe(Fields<Part>& fields)
{
    fields.Optional("joint", &Part::joint);
    fields.Required("mesh", &Part::mesh);
    fields.Optional("slot", &Part::slot);
}

void JointedRenderer::Describe(Fields<JointedRenderer>& fields)
{
    fields.Inherit<Renderer>();
    fields.Required("parts", &JointedRenderer::parts);
    fields.Required("surface", &JointedRenderer::surface);
    fields.Required("bounds", &JointedRenderer::bounds);
}

void JointedRenderer::Enqueue(DrawQueue& queue, const Bounds& worldBounds)
{
    const MaterialSlots colors = Materials();
    for (const Part& part : parts) {
        // A slot beyond the list, such as 2 with two materials, or one that holds no material
        // falls back to the surface's tint, as having no slot does.
        const Material* color = part.slot && IsIndex(colors, *part.slot) ? colors[*part.slot].get() : nullptr;
        queue.AddTintedMesh(*part.mesh, (part.joint ? *part.joint : GetTransform()).LocalToWorld(), worldBounds,
                            *surface, (color ? *color : *surface).GetTint(blockOrNone()));
    }
}

} // namespace engine
