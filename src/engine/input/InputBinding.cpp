#include "engine/input/InputBinding.h"

namespace engine {

std::optional<KeyChord> KeyChord::Parse(std::string_view text)
{
    constexpr std::string_view ShiftPrefix = "Shift+";
    const bool shift = text.starts_with(ShiftPrefix);
    const std::optional<Key> key = KeyNamed(text.substr(shift ? ShiftPrefix.size() : 0));
    if (!key)
        return std::nullopt;
    return KeyChord{*key, shift};
}

} // namespace engine
