/*
 * Gathers triangles into shared vertex and index arrays, where each batch covers the indices that
 * directly follow the previous batch's, so the order of calls stays the order of drawing.
 */
#include "engine/render/DrawList.h"

#include "engine/render/DynamicGeometry.h"

namespace engine {

void DrawList::Add(std::span<const DrawVertex> newVertices, std::span<const std::uint32_t> newIndices,
                   const Texture* texture, const Rectangle& clip)
{
    if (newIndices.empty() || clip.IsEmpty())
        return;
    const Batch* last = batches.empty() ? nullptr : &batches.back();
    // Only the last batch can grow, as its indices must stay in one run. With one clip, adding no
    // texture, A, none, then B gives two batches: the first three calls share A, and B opens the
    // second.
    if (!last || last->clip != clip || (texture && last->texture && last->texture != texture))
        batches.push_back({texture, clip, static_cast<std::uint32_t>(indices.size()), 0});
    Batch& batch = batches.back();
    batch.texture = texture ? texture : batch.texture;
    batch.indexCount += static_cast<std::uint32_t>(newIndices.size());

    // Taken before the vertices go in: with 4 stored already, a rectangle's corners 0, 1, 2, 0, 2,
    // 3 become 4, 5, 6, 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    if (!texture) {
        for (auto vertex = vertices.begin() + first; vertex != vertices.end(); ++vertex)
            vertex->uv = Untextured;
    }
    AppendShifted(indices, newIndices, first);
}

void DrawList::AddRectangle(const Rectangle& area, Color color, const Texture* texture, const Rectangle& uv,
                            const Rectangle& clip)
{
    const auto corner = [&](Vector2 at) {
        return DrawVertex{area.Min() + Scale(area.Size(), at), uv.Min() + Scale(uv.Size(), at), color};
    };
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    constexpr std::array<std::uint32_t, 6> Triangles{0, 1, 2, 0, 2, 3};
    Add(corners, Triangles, texture, clip);
}

void DrawList::Clear()
{
    vertices.clear();
    indices.clear();
    batches.clear();
}

} // namespace engine
