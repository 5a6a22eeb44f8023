#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/gl/Canvas.h"
#include "engine/render/gl/Resources.h"

#include <unordered_map>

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
    /// The bulbs of the queue that DrawOpaque drew last, into the canvas.
    void DrawBulbs(const DrawQueue& queue, const Canvas& canvas);
    /// Where the queue's soft surfaces lie, which fade where they near what stands behind them; empty without any.
    Bounds SoftBounds(const DrawQueue& queue) const;
    /// Those surfaces, into the framebuffer in use, which is smaller than the canvas by `divider`.
    void DrawSoft(const DrawQueue& queue, const Lit& lit, int divider);
    /// The other blended surfaces, into the canvas.
    void DrawBlended(const DrawQueue& queue, const Lit& lit, const Canvas& canvas);

    /// Builds the shaders that the material takes under each of the `lightings`, with a probe too if `probes`, and
    /// for shadows.
    void Prepare(const Material& material, std::span<const Features> lightings, bool probes);

private:
    void upload(const DrawQueue& queue);
    void drawBulbs(std::span<const DrawQueue::Bulb> bulbs);
    /// A soft surface reads the canvas's depth at `divider` times its own pixel's position.
    void drawSurface(const DrawQueue::Batch& batch, const Lit& lit, Features features, int divider = 1);
    void bindMap(const Program& program, const Material::Map& map, Unit unit, Uniform placement);
    /// Returns the number of triangles.
    int draw(const DrawQueue::Batch& batch);
    /// Hands a software driver what it has been given to shade so far; other drivers need no telling.
    void flush();

    /// The driver's copies of one queue's kept runs, by the run's index.
    struct KeptRunCopies {
        struct Copy {
            std::uint64_t serial = 0;
            Geometry geometry;
        };
        std::uint64_t lastUse = 0;
        std::vector<Copy> runs;
    };

    Device& device;
    Resources& resources;
    Buffer instances;
    Geometry dynamicGeometry;
    /// By the queue's Lifetime key, so that a queue that ends takes its copies with it.
    std::unordered_map<std::uint64_t, KeptRunCopies> keptRuns;
    /// Those of the queue that was uploaded last.
    KeptRunCopies* uploadedRuns = nullptr;
    std::uint64_t uploads = 0;
    VertexArray bulbArray;
    Buffer bulbBuffer;
    int unflushedTriangles = 0;
    /// For each opaque batch of the queue being drawn, whether it covers most of the view.
    std::vector<bool> wide;
};

} // namespace engine::gl
