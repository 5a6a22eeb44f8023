/*
 * Translates keys from their names in content and from USB usage numbers. Both ways rest on the
 * order of the enumerators in Key: the name table is indexed by it, and the usage runs count along
 * it. A new key therefore needs its matching place in each.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// clang-format off
constexpr std::array<std::string_view, KeyCount> Names = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "Return", "Escape", "Backspace", "Tab", "Space", "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash",
    "Semicolon", "Apostrophe", "Grave", "Comma", "Period", "Slash",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Insert", "Home", "PageUp", "Delete", "End", "PageDown", "Right", "Left", "Down", "Up",
    "LeftControl", "LeftShift", "LeftAlt", "RightControl", "RightShift", "RightAlt",
};
// clang-format on
static_assert(Names.back() == "RightAlt");

/// Keys that follow each other both in `Key` and in the USB table.
struct UsageRun {
    int firstUsage;
    Key first;
    Key last;
};

constexpr UsageRun UsageRuns[] = {
    {0x04, Key::A, Key::Backslash},         {0x33, Key::Semicolon, Key::Slash},       {0x3a, Key::F1, Key::F12},
    {0x49, Key::Insert, Key::Up},           {0x58, Key::Return, Key::Return}, // The keypad's Enter.
    {0xe0, Key::LeftControl, Key::LeftAlt}, {0xe4, Key::RightControl, Key::RightAlt},
};

} // namespace

std::optional<Key> KeyNamed(std::string_view name)
{
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end())
        return std::nullopt;
    // "None" is found too, and gives Key::None instead of an empty result.
    return static_cast<Key>(found - Names.begin());
}

Key KeyWithUsbUsage(int usage)
{
    for (const UsageRun& run : UsageRuns) {
        // Usage 0x0b gives 1 + 11 - 4 = 8, Key::H. Both bounds are needed: 0x32 lies between the
        // first two runs, and would come out as Semicolon by the first or Backslash by the second.
        const int key = static_cast<int>(run.first) + usage - run.firstUsage;
        if (usage >= run.firstUsage && key <= static_cast<int>(run.last))
            return static_cast<Key>(key);
    }
    return Key::None;
}

} // namespace engine
