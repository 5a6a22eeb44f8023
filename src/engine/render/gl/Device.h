#pragma once

#include "engine/render/DrawStatistics.h"
#include "engine/render/gl/Programs.h"

namespace engine::gl {

/// What all passes share.
class Device {
public:
    /// Draws triangles whose corners the vertex shader works out by itself; by default one that covers the viewport.
    void DrawGenerated(int vertexCount = 3);

    /// Draws all of `source` over all of `target`, times `weight`. With a `radius`, in texels of the source, it blurs.
    /// All of `plus`, if given, is added to the result in the same pass.
    void Copy(const Target& source, const Target& target, float radius = 0, float weight = 1,
              const Target* plus = nullptr);
    /// The same into the framebuffer and viewport in use, whose full size is `size`. What is darker than a
    /// `threshold` is left out.
    void Copy(const Target& source, Size size, float radius = 0, float weight = 1, float threshold = 0,
              const Target* plus = nullptr);

    /// Copies the mean of the 4 × 4 texels round each texel's upper right corner, which removes the shaders' dither.
    void Smooth(const Target& source, const Target& target, const Target* plus = nullptr);

    const Capabilities capabilities = Capabilities::Query();
    Programs programs;
    DrawStatistics statistics;

private:
    void drawFrom(const Target& source, const Target* plus);

    VertexArray noVertices;
};

} // namespace engine::gl
