#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Resources.h"

namespace engine::gl {

/// Draws a DrawList into the window.
class FlatShapes {
public:
    FlatShapes(Device& device, Resources& resources);

    void Draw(const DrawList& list, Size window);

private:
    Device& device;
    Resources& resources;
    VertexArray array;
    Buffer vertices;
    Buffer indices;
};

} // namespace engine::gl
