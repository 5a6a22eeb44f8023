#pragma once

#include "engine/content/Asset.h"
#include "engine/geometry/MeshData.h"

namespace engine {

class Reader;
class Value;

/// Triangles that renderers and colliders share. In content it is one shape, or a list of placed shapes that are
/// merged into one sub-mesh for each slot; docs/content.md lists them.
///
///     Mesh { Box { size = { 2, 1, 1 }, bevel = 0.1 }, Sphere { radius = 0.4, position = { 0, 1, 0 }, slot = "lamp" } }
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }

    void FromContent(const Value& value, Reader& reader);

    const MeshData& Data() const { return data; }
    /// Shows wherever the mesh is drawn, from the next frame on.
    void SetData(MeshData newData);
    /// Grows with each SetData, so that whoever keeps a copy of the data knows when it is stale.
    std::uint32_t Revision() const { return revision; }
    const Bounds& LocalBounds() const { return bounds; }

private:
    MeshData data;
    Bounds bounds;
    std::uint32_t revision = 0;
};

} // namespace engine
