#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh. Each sub-mesh takes the material of its slot; those beyond the last slot take the last material.
/// All copies of a sub-mesh with one material are drawn together.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    Bounds WorldBounds() const override;
    void Enqueue(DrawQueue& queue, const Bounds& worldBounds) override;

    std::shared_ptr<Mesh> mesh;

protected:
    const Bounds* PoseBounds() const override { return mesh ? &mesh->LocalBounds() : nullptr; }
};

} // namespace engine
