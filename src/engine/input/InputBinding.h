#pragma once

#include "engine/input/Key.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A key, alone or together with Shift.
struct KeyChord {
    Key key = Key::None;
    bool shift = false;

    /// Reads "H" or "Shift+1".
    static std::optional<KeyChord> Parse(std::string_view text);
    bool operator==(const KeyChord&) const = default;
};

enum class PointerAxis : std::uint8_t { None, X, Y };

/// What drives one named input. Every input can be read both as an axis and as a button.
struct InputBinding {
    std::string name;
    std::vector<KeyChord> keys;              ///< Any of these moves the axis to 1, and holds the button.
    std::vector<KeyChord> negative;          ///< Any of these moves the axis to -1, and holds the button.
    float seconds = 0;                       ///< How long keys take to move the axis by 1.
    PointerAxis pointer = PointerAxis::None; ///< In place of keys: the pointer's motion, 1 for a tenth of an inch.
};

} // namespace engine
