#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/gl/Canvas.h"
#include "engine/render/gl/Resources.h"

namespace engine::gl {

/// Draws what a DrawQueue holds.
class Surfaces {
public:
    /// How the lit ones among them are lit.
    struct Lit {
        Features features;
        /// The cube map of each of the queue's probe areas.
        std::span<const GLuint> probes;
        /// Where each of the view's lamps reaches, those with a cookie first.
        std::span<const Sphere> lamps;
        std::size_t patternedLamps = 0;
    };

    Surfaces(Device& device, Resources& resources);

    /// Depth alone, into the framebuffer in use.
    void DrawCasters(const DrawQueue& queue, const Matrix4& projection);
    /// Into the framebuffer in use.
    void DrawOpaque(const DrawQueue& queue, const Lit& lit);
    /// The bulbs, then the blended surfaces, of the queue that DrawOpaque drew last.
    void DrawBlended(const DrawQueue& queue, const Lit& lit, const Canvas& canvas);

    /// Builds the shaders that the material takes under each of the `lightings`, with a probe too if `probes`, and
    /// for shadows.
    void Prepare(const Material& material, std::span<const Features> lightings, bool probes);

private:
    void upload(const DrawQueue& queue);
    void drawBulbs(std::span<const DrawQueue::Bulb> bulbs);
    void drawSurface(const DrawQueue::Batch& batch, const Lit& lit, Features features);
    void bindMap(const Program& program, const Material::Map& map, Unit unit, Uniform placement);
    /// Returns the number of triangles.
    int draw(const DrawQueue::Batch& batch);

    Device& device;
    Resources& resources;
    Buffer instances;
    Geometry dynamicGeometry;
    VertexArray bulbArray;
    Buffer bulbBuffer;
    int unflushedTriangles = 0;
};

} // namespace engine::gl
