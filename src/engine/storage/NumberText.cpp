/*
 * Turns numbers into text with fmt and back with std::from_chars, neither of which consults the
 * locale here.
 */
#include "engine/storage/NumberText.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {

std::string NumberText(float value)
{
    return fmt::format("{}", value);
}

std::string NumberText(float value, int significantDigits)
{
    return fmt::format("{:.{}G}", value, significantDigits);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
    // from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and is refused
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Leftover text, as in "12x" or in "1.5" for an int, is refused, and so are the "inf" and
    // "nan" that from_chars accepts for floats.
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The template's body is visible only in this file, so another number type needs its own line.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);

} // namespace engine
