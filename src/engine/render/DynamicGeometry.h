#pragma once

#include "engine/render/Image.h"

#include <cstdint>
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
