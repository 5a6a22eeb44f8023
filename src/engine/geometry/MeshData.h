#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    /// The name of the material slot; empty for a mesh that has only one.
    std::string slot;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Triangles in memory, for drawing, collision and navigation alike.
///
/// The four vertex arrays have the same length. A triangle (a, b, c) faces along Cross(b - a, c - a), which is
/// clockwise for someone who sees its front. The sub-meshes cover the indices in order, without gaps.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    /// (0, 0) is a picture's lower left corner.
    std::vector<Vector2> uvs;
    /// Multiplies the material's colour.
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;

    /// Returns the new vertex's index.
    std::uint32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv = {}, Color color = Color::White);
    /// Joins the last sub-mesh, or begins the first.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// Adds a moved copy of another mesh. Its sub-meshes join those of the same slot, and new slots go last.
    void Append(const MeshData& other, const Matrix4& matrix = {});

    /// Faces keep pointing outwards under a matrix that mirrors.
    void Transform(const Matrix4& matrix);
    /// Turns every face to the other side.
    void Flip();
    void Tint(Color color);
    /// Puts all triangles into one sub-mesh.
    void SetSlot(std::string_view slot);

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Bounds ComputeBounds() const;
};

} // namespace engine
