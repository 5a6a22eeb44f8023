#pragma once

#include "engine/render/DynamicGeometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {

/// Base of renderers whose triangles change from frame to frame or face the camera: particles, lines, text.
/// They are drawn with the first material, and cast no shadow. A subclass gives WorldBounds and buildGeometry.
class DynamicRenderer : public Renderer {
public:
    void Enqueue(DrawQueue& queue, const Bounds& worldBounds) final;

protected:
    /// Appends its triangles, in world space; `geometry` holds those of others too. It is called for each view that
    /// shows the bounds, and not at all in a frame that is not drawn, so it must not move the game on.
    virtual void buildGeometry(const View& view, DynamicGeometry& geometry) = 0;
};

} // namespace engine
