#pragma once

#include "engine/render/Daylight.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

/// The gradient, sun, clouds, moon and stars behind everything.
class Sky {
public:
    explicit Sky(Device& device);

    /// Fills what is still empty in the framebuffer in use.
    void Draw(const Daylight& daylight, float clouds);

private:
    Device& device;
    TextureObject noise;
};

} // namespace engine::gl
