#pragma once

#include "engine/core/Event.h"
#include "engine/math/Shapes.h"
#include "engine/render/Image.h"

#include <span>

namespace engine {

class Texture;

struct DrawVertex {
    /// In the window's pixels, from its lower left corner.
    Vector2 position;
    Vector2 uv;
    Color color = Color::White;
};

/// Flat triangles that are drawn over the cameras' picture, at the window's full resolution and in the order given.
/// They are blended as sRGB, and seen from both sides.
class DrawList {
public:
    static constexpr Rectangle Unclipped{0, 0, 32768, 32768};

    /// Where the triangles without a texture sample, which shows their colour alone.
    static constexpr Vector2 Untextured{-1000, -1000};

    /// A run of indices with one clip. Those of its triangles that have a texture share this one.
    struct Batch {
        const Texture* texture;
        Rectangle clip;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    /// The indices count from the first of `newVertices`. The texture must last until the frame is drawn. Without one,
    /// the vertices' uv is Untextured, so that they join the textured triangles before or after them in one draw.
    void Add(std::span<const DrawVertex> newVertices, std::span<const std::uint32_t> newIndices,
             const Texture* texture = nullptr, const Rectangle& clip = Unclipped);
    void AddRectangle(const Rectangle& area, Color color, const Texture* texture = nullptr,
                      const Rectangle& uv = {0, 0, 1, 1}, const Rectangle& clip = Unclipped);
    /// Keeps its memory.
    void Clear();

    std::span<const DrawVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// Where the interface hands over its triangles. `Use<Overlay>()`.
struct Overlay {
    /// Raised only for a frame that is really drawn.
    Event<DrawList&> OnDraw;
};

} // namespace engine
