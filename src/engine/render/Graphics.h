#pragma once

#include "engine/core/Result.h"

#include <memory>

namespace engine {

/// Draws the world. It is the only part of the renderer that needs OpenGL: one context must be current for all its
/// life.
class Graphics {
    struct Backend;

public:
    /// Fails unless the context offers OpenGL ES 3.0.
    static Result<std::unique_ptr<Graphics>> Create();
    explicit Graphics(std::unique_ptr<Backend> backend);
    ~Graphics();

    /// All enabled cameras and then the Overlay, into the window. With no camera the picture behind the overlay is
    /// black.
    void Draw();
    /// Hands the driver what Draw issued, so that it can draw while the world takes its next step.
    void Submit();
    /// Whether the driver has finished the picture last submitted; also when none is outstanding.
    bool HasFinished();

private:
    std::unique_ptr<Backend> backend;
};

} // namespace engine
