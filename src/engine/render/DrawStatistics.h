#pragma once

namespace engine {

/// The work of the last frame drawn, over all its cameras and probes. `Use<DrawStatistics>()`.
struct DrawStatistics {
    int drawCalls = 0;
    /// Copies of sub-meshes in view, and their triangles.
    int instances = 0;
    int triangles = 0;
    int shadowTriangles = 0;
    int bulbs = 0;
    /// Spot and point lights in view.
    int lights = 0;
    /// Shaders compiled in the middle of the frame, which holds it up: none where they were built as the scenes loaded.
    int shadersCompiled = 0;
};

} // namespace engine
