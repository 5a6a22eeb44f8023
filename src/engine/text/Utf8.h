#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere. Offsets count bytes, lengths count characters (code points).
namespace engine::Utf8 {

/// Stands in for each byte that is no part of a valid character.
constexpr char32_t Replacement = U'\uFFFD';

/// Reads the character at `offset`, which must lie inside the text, and steps past it.
char32_t Next(std::string_view text, std::size_t& offset);
/// Where the character before `offset` begins; 0 at the start of the text.
std::size_t Previous(std::string_view text, std::size_t offset);

std::size_t Length(std::string_view text);
/// The first `length` characters, or all when there are fewer.
std::string_view Prefix(std::string_view text, std::size_t length);
void Append(std::string& text, char32_t character);

/// Covers the letters of western European languages; "ß" becomes "SS".
std::string ToUpper(std::string_view text);

} // namespace engine::Utf8
