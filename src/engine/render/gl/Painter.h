#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gl/Lamps.h"
#include "engine/render/gl/Shadows.h"
#include "engine/render/gl/Sky.h"

namespace engine {
class Scene;
}

namespace engine::gl {

/// Draws the world as one view sees it.
class Painter {
public:
    struct Settings {
        CameraClear clear = CameraClear::Sky;
        Color background;
        float shadowDistance = 0;
        bool spotShadows = false;
        EffectSettings effects;
        /// The reflection probes' areas, and their cube maps.
        std::span<const Bounds> probeAreas;
        std::span<const GLuint> probes;
    };

    Painter(Device& device, Resources& resources, ScreenEffects& effects);

    /// Looks at what all of this frame's views share: where the renderers are, and the sun and sky.
    void BeginFrame();
    void Paint(const View& view, const Settings& settings, const Canvas& canvas);

    /// Builds the shaders that the materials of a scene that has just loaded take under any lighting that the loaded
    /// lights allow, and those of the passes that any frame may take, so that none is compiled in the middle of play.
    /// Without a scene, or when the lights allow more than before, it does so for all loaded scenes.
    void PrepareShaders(Programs& programs, const Scene* loaded = nullptr);

private:
    ViewUniforms uniformsFor(const View& view, Size target) const;
    Features prepareLights(const View& view, const Settings& settings, ViewUniforms& uniforms);
    void clear(const Rectangle& pixels, const Settings& settings);

    ScreenEffects& effects;
    Culling culling;
    DrawQueue queue;
    Surfaces surfaces;
    Shadows shadows{culling, surfaces};
    Lamps lamps;
    Sky sky;
    Buffer uniformBuffer;
    const Light* sun = nullptr;
    SkyColors skyColors;
    std::vector<Features> preparedLightings;
    Daylight daylight{};
};

} // namespace engine::gl
