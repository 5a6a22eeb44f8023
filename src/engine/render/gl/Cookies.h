#pragma once

#include "engine/render/gl/Objects.h"

#include <array>
#include <memory>

namespace engine {
class Texture;
}

namespace engine::gl {

/// The patterns of spot lights, as the layers of one texture, so that one shader can read any of them.
class Cookies {
public:
    /// The layer that lets all light through.
    static constexpr int Plain = 0;

    Cookies();

    /// From here on, layers that are not asked for again may be given to other patterns.
    void BeginView() { ++view; }
    /// Plain for none, and when one view shows more patterns than there are layers.
    int LayerOf(const std::shared_ptr<Texture>& cookie);

private:
    struct Layer {
        std::weak_ptr<Texture> original;
        int revision = -1;
        int lastView = 0;
    };

    TextureObject array;
    std::array<Layer, 16> layers;
    int view = 0;
};

} // namespace engine::gl
