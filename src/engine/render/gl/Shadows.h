#pragma once

#include "engine/render/Culling.h"
#include "engine/render/gl/Surfaces.h"
#include "engine/render/gl/ViewUniforms.h"

namespace engine {
class Light;
}

namespace engine::gl {

/// Draws shadow maps, binds them, and enters them in a view's uniforms. Both calls return the shader features needed.
class Shadows {
public:
    Shadows(const Culling& culling, Surfaces& surfaces) : culling(culling), surfaces(surfaces) {}

    Features DrawSun(const Light& sun, const View& view, float distance, ViewUniforms& uniforms);
    /// At most as many spots as the uniforms have matrices.
    Features DrawSpots(std::span<const Light* const> spots, const View& view, ViewUniforms& uniforms);

private:
    static void begin(Target& map, Unit unit, Size size);
    /// Returns the matrix from the world to that tile of the map.
    Matrix4 drawTile(const Target& map, int column, int texels, const Matrix4& projection);

    const Culling& culling;
    Surfaces& surfaces;
    DrawQueue casters;
    Target sunMap;
    Target spotMap;
};

} // namespace engine::gl
