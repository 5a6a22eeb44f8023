#pragma once

#include "engine/core/Ref.h"
#include "engine/input/ButtonState.h"
#include "engine/math/Shapes.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/layout/Alignment.h"

#include <string>

namespace engine::ui {

class Painter;

/// Labels and buttons that last for one frame, on top of all canvases. Ask for them anew in each OnFrame:
///
///     if (Use<ui::DeveloperOverlay>().Button({10, 10, 100, 20}, "Reset"))
///         reset();
///
/// Unlike everywhere else, areas are in pixels from the screen's upper left corner, as one writes a list. A service.
class DeveloperOverlay : public Tracked {
public:
    struct Style {
        float fontSize = 13;
        Color color = Color::White;
        Alignment align = Alignment::Left;
    };

    struct Entry {
        /// From the lower left, like the pointer.
        Rectangle area;
        std::string text;
        Style style;
        bool isButton = false;
    };

    DeveloperOverlay();

    void Label(const Rectangle& area, std::string_view text) { Label(area, text, {}); }
    void Label(const Rectangle& area, std::string_view text, const Style& style) { add(area, text, style, false); }
    /// True in the frame in which a press on it is released on it.
    bool Button(const Rectangle& area, std::string_view text);

    /// What has been asked for since the frame began.
    std::span<const Entry> Entries() const { return std::span(entries).first(count); }
    /// Begins a frame. Tells whether the pointer is on one of the last frame's buttons.
    bool TakePointer(Vector2 position, ButtonState button);

private:
    const Entry& add(const Rectangle& area, std::string_view text, const Style& style, bool isButton);
    void paint(Painter& painter);

    /// Those beyond `count` are kept for their memory.
    std::vector<Entry> entries;
    std::size_t count = 0;
    Vector2 pointer;
    ButtonState primary;
    /// Where the present press began, if that was on a button.
    std::optional<Vector2> pressPosition;
    TextLayout layout;
};

} // namespace engine::ui
