#pragma once

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/LayoutTree.h"
#include "engine/ui/paint/Painter.h"

namespace engine::ui {

/// Lays out all canvases once a frame, and keeps what they show for drawing and for the pointer. A service.
class Canvases : public System, public Tracked {
public:
    /// A graphic as it lies on the screen.
    struct Shown {
        Ref<Graphic> graphic;
        Rectangle area;
        Surface surface;
        bool blocksPointer = false;
        int sortOrder = 0;
        std::size_t sequence = 0;
    };

    Canvases();

    void OnLayout() override;
    /// From the back to the front, as of the last layout. What is faded out or masked away entirely is left out.
    std::span<const Shown> AllShown() const { return shown; }
    /// The frontmost graphic that stops the pointer at a pixel.
    Graphic* HitAt(Vector2 point) const;

    /// Raised when the canvases are painted, for what goes on top of them.
    Event<Painter&> OnPainted;

private:
    /// What an object hands down to its children.
    struct Context {
        Rectangle area;
        Surface surface;
        bool blocksPointer = true;
        int sortOrder = 0;
    };

    void collect(const Rect& rect, Context context);
    void draw(DrawList& list);

    LayoutTree layout;
    std::vector<Shown> shown;
    Painter painter;
};

/// Lays out now what would be laid out at the end of the frame, for code that needs sizes and positions at once.
void UpdateLayout();

/// In pixels.
Vector2 ScreenSize();

} // namespace engine::ui
