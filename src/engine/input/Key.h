#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A key by its place on the keyboard, named after what a US keyboard shows there.
enum class Key : std::uint8_t {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon, Apostrophe, Grave, Comma, Period, Slash,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    LeftControl, LeftShift, LeftAlt, RightControl, RightShift, RightAlt,
    // clang-format on
};

constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::RightAlt) + 1;

/// The key that content calls `name`: the enumerator's name, with digits as "0" to "9".
std::optional<Key> KeyNamed(std::string_view name);

/// The key with this usage number of the USB keyboard table, or `Key::None`.
Key KeyWithUsbUsage(int usage);

constexpr bool IsModifier(Key key)
{
    return key >= Key::LeftControl;
}

} // namespace engine
