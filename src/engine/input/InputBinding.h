#pragma once

#include "engine/input/Key.h"

#include <string>
#include <vector>

namespace engine {

class Reader;
class Value;
template <class T>
class Fields;

/// A key, alone or together with Shift.
struct KeyChord {
    Key key = Key::None;
    bool shift = false;

    /// Content writes "H" or "Shift+1".
    void FromContent(const Value& value, Reader& reader);
    bool operator==(const KeyChord&) const = default;
};

enum class PointerAxis { None, X, Y };

/// What drives one named input. Every input can be read both as an axis and as a button.
struct InputBinding {
    static void Describe(Fields<InputBinding>& fields);

    std::string name;
    std::vector<KeyChord> keys;              ///< Any of these moves the axis to 1, and holds the button.
    std::vector<KeyChord> negative;          ///< Any of these moves the axis to -1, and holds the button.
    float seconds = 0;                       ///< How long keys take to move the axis by 1.
    PointerAxis pointer = PointerAxis::None; ///< In place of keys: the pointer's motion, 1 for a tenth of an inch.
};

} // namespace engine
