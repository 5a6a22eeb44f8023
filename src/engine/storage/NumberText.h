#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Numbers as they stand in files: a point for decimals and no grouping, whatever the player's locale.
/// This form is the shortest that reads back as exactly the same number.
std::string NumberText(float value);
/// Rounded, without trailing zeros; very large and very small values read like "1.5E+07".
std::string NumberText(float value, int significantDigits);

/// Reads an int, an int64_t or a float, with an optional sign and blanks around it. Gives nothing for any other
/// text, and for a number that is out of the type's range or not finite.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

} // namespace engine
