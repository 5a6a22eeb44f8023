#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

enum class PointerButton : std::uint8_t { Primary, Secondary, Middle };

/// A key went down or up. A held key repeats its down event.
struct KeyEvent {
    Key key = Key::None;
    bool down = false;
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

/// Positions are in pixels from the screen's lower left corner.
struct MouseMoveEvent {
    Vector2 position;
};

struct MouseButtonEvent {
    PointerButton button = PointerButton::Primary;
    bool down = false;
};

/// In notches: y is positive away from the player, x to the right.
struct WheelEvent {
    Vector2 notches;
};

/// A finger came down or moved (`down`), or lifted.
struct FingerEvent {
    std::int64_t finger = 0;
    Vector2 position;
    bool down = false;
};

/// What a person did, whichever device or test reports it.
using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, FingerEvent>;

} // namespace engine
