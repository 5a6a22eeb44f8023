#pragma once

#include "engine/render/LightGrid.h"
#include "engine/render/gl/Cookies.h"
#include "engine/render/gl/ScreenEffects.h"
#include "engine/render/gl/ViewUniforms.h"

namespace engine {
class Light;
}

namespace engine::gl {

/// The spot and point lights of one view, and their beams.
class Lamps {
public:
    explicit Lamps(Device& device);

    /// Hands the lights that reach into the view to the shaders, and returns the shader features they need.
    Features Prepare(const View& view, bool withShadows, ViewUniforms& uniforms);
    /// Those that were given a shadow map, in the order of the maps.
    std::span<const Light* const> Shadowed() const { return shadowed; }
    /// Where each light handed to the shaders reaches, those with a cookie first.
    std::span<const Sphere> Reaches() const { return reaches; }
    std::size_t Patterned() const { return patterned; }

    void DrawBeams(const Canvas& canvas, const Rectangle& pixels, const BeamSettings& settings, ScreenEffects& effects);

private:
    struct Lamp {
        const Light* light;
        LightVolume volume;
        float importance;
    };

    /// A row of the shaders' table of lights.
    struct PackedLight {
        /// w: 1 / range².
        Vector4 place;
        /// w: 0 without highlights, 1 with, 2 + n with the nth shadow map.
        Vector4 color;
        /// w plus the dot product of xyz and a direction from the light is 0 at the cone's rim and 1 well inside.
        Vector4 cone;
        /// To the right, and as long as makes the rim 1 at unit depth. w: the layer of the cookie.
        Vector4 side;
    };

    void select(const View& view);
    PackedLight pack(const Lamp& lamp, bool mayShadow);

    Device& device;
    Cookies cookies;
    LightGrid grid;
    std::vector<Lamp> lamps;
    std::vector<LightVolume> volumes;
    std::vector<Sphere> reaches;
    std::size_t patterned = 0;
    std::vector<PackedLight> rows;
    std::vector<const Light*> shadowed;
    TextureObject cells;
    Buffer table;
};

} // namespace engine::gl
