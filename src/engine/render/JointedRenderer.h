#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a figure of rigid parts, each at the pose of a joint, and is culled as one. Its materials lend the parts only
/// their colours, and all else is the `surface`'s: so a crowd takes one draw for each mesh, however it is dressed.
class JointedRenderer : public Renderer {
public:
    struct Part {
        static void Describe(Fields<Part>& fields);

        /// By default the renderer's own transform.
        Ref<Transform> joint;
        std::shared_ptr<Mesh> mesh;
        /// The material that colours it; without one it has the surface's colour.
        std::optional<int> slot;
    };

    static void Describe(Fields<JointedRenderer>& fields);

    Bounds WorldBounds() const override { return bounds.Transformed(GetTransform().LocalToWorld()); }
    void Enqueue(DrawQueue& queue, const Bounds& worldBounds) override;

protected:
    const Bounds* PoseBounds() const override { return &bounds; }

private:
    std::vector<Part> parts;
    std::shared_ptr<Material> surface;
    /// In the object's space, around every pose.
    Bounds bounds;
};

} // namespace engine
