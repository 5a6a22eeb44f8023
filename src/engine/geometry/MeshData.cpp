/*
 * Grows, merges and moves triangle meshes while keeping the vertex arrays equally long and the
 * sub-meshes contiguous. Append builds on Transform, which corrects normals and winding in a copy
 * before the arrays are joined. Code that writes to the arrays directly has to keep the same
 * rules.
 */
#include "engine/geometry/MeshData.h"

#include <algorithm>

namespace engine {

namespace {

// Swapping two corners of a triangle turns its front to the other side.
void reverseWinding(std::vector<std::uint32_t>& indices)
{
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
}

template <class T>
void extend(std::vector<T>& values, const std::vector<T>& more)
{
    values.insert(values.end(), more.begin(), more.end());
}

} // namespace

std::uint32_t MeshData::AddVertex(Vector3 position, Vector3 normal, Vector2 uv, Color color)
{
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    colors.push_back(color);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    if (subMeshes.empty())
        subMeshes.emplace_back();
    indices.insert(indices.end(), {a, b, c});
    subMeshes.back().indexCount += 3;
}

void MeshData::Append(const MeshData& other, const Matrix4& matrix)
{
    // The copy is taken before anything grows, so a mesh can even be appended to itself.
    MeshData moved = other;
    moved.Transform(matrix);
    // Has to happen before the positions are extended: with 8 vertices present, the added index 0
    // becomes 8.
    for (std::uint32_t& index : moved.indices)
        index += static_cast<std::uint32_t>(positions.size());
    extend(positions, moved.positions);
    extend(normals, moved.normals);
    extend(uvs, moved.uvs);
    extend(colors, moved.colors);

    for (const SubMesh& added : moved.subMeshes) {
        auto target = std::ranges::find(subMeshes, added.slot, &SubMesh::slot);
        if (target == subMeshes.end())
            target = subMeshes.insert(target, {added.slot, static_cast<std::uint32_t>(indices.size()), 0});
        const auto first = moved.indices.begin() + added.firstIndex;
        // Inserts at the end of the slot's run. If runs of 6 and 3 indices exist and 3 join the
        // first, they go in at 6, and the loop below moves the second run's start from 6 to 9.
        indices.insert(indices.begin() + target->firstIndex + target->indexCount, first, first + added.indexCount);
        target->indexCount += added.indexCount;
        for (++target; target != subMeshes.end(); ++target)
            target->firstIndex += added.indexCount;
    }
}

void MeshData::Transform(const Matrix4& matrix)
{
    if (matrix == Matrix4{})
        return;
    const Vector3 x = matrix.columns[0].Xyz(), y = matrix.columns[1].Xyz(), z = matrix.columns[2].Xyz();
    // Negative for a matrix that mirrors. Cofactors alone would turn normals the wrong way there:
    // with x scaled by -1, the normal (1, 0, 0) stays as it is until this sign makes it (-1, 0,
    // 0).
    const float handedness = Sign(Dot(Cross(x, y), z));
    // The cofactors keep normals square to an unevenly scaled surface, even when an axis is scaled to nothing.
    const Vector3 normalX = Cross(y, z), normalY = Cross(z, x), normalZ = Cross(x, y);
    for (Vector3& position : positions)
        position = matrix.TransformPoint(position);
    for (Vector3& n : normals)
        n = (normalX * n.x + normalY * n.y + normalZ * n.z).Normalized() * handedness;
    if (handedness < 0)
        reverseWinding(indices);
}

void MeshData::Flip()
{
    for (Vector3& normal : normals)
        normal = -normal;
    reverseWinding(indices);
}

void MeshData::Tint(Color color)
{
    for (Color& own : colors)
        own = own * color;
}

void MeshData::SetSlot(std::string_view slot)
{
    // Replaces the whole list, so earlier slot names are lost.
    subMeshes = {{std::string(slot), 0, static_cast<std::uint32_t>(indices.size())}};
}

Bounds MeshData::ComputeBounds() const
{
    Bounds bounds;
    for (Vector3 position : positions)
        bounds.Include(position);
    return bounds;
}

} // namespace engine
