#pragma once

#include "engine/render/Image.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct SurfaceVertex {
    Vector3 position;
    /// Unlit materials ignore it.
    Vector3 normal;
    Vector2 uv;
    /// Multiplies the material's colour.
    Pixel color{255, 255, 255, 255};
};

/// Triangles in world space that last for one view. They are drawn in the order given.
/// Appends `from` with `shift` added to each index, wrapping around as unsigned numbers do.
inline void AppendShifted(std::vector<std::uint32_t>& to, std::span<const std::uint32_t> from, std::uint32_t shift)
{
    const std::size_t start = to.size();
    to.resize(start + from.size());
    std::ranges::transform(from, to.begin() + static_cast<std::ptrdiff_t>(start),
                           [shift](std::uint32_t index) { return index + shift; });
}

struct DynamicGeometry {
    std::vector<SurfaceVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Returns the new vertex's index.
    std::uint32_t AddVertex(const SurfaceVertex& vertex)
    {
        vertices.push_back(vertex);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    /// Clockwise for someone who sees its front.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    void AddQuad(const SurfaceVertex& a, const SurfaceVertex& b, const SurfaceVertex& c, const SurfaceVertex& d)
    {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }
};

} // namespace engine
