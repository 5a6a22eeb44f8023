#pragma once

#include "engine/render/gl/Device.h"

namespace engine::gl {

/// The linear picture that the cameras draw into, with its depth.
class Canvas {
public:
    /// With two `samples` or more, opaque surfaces go to a multisampled copy, which Resolve brings over.
    void Reserve(Size size, int samples, const Capabilities& capabilities);

    void UseForOpaque() const;
    void Resolve(const Rectangle& pixels) const;
    void UseWithDepth() const;
    /// Leaves the depth out, and hands it to the shaders to read instead.
    void UseReadingDepth() const;

    const Target& Color() const { return color; }
    Size GetSize() const { return color.GetSize(); }

private:
    Target color;
    Target depth;
    Framebuffer both;
    int sampleCount = 0;
    Renderbuffer sampledColor;
    Renderbuffer sampledDepth;
    Framebuffer sampled;
};

} // namespace engine::gl
