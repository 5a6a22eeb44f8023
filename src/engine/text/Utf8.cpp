/*
 * Reads and writes UTF-8, with Next as the one place that decodes. The other readers step with it,
 * so they agree on where characters begin, in invalid text as well.
 */
#include "engine/text/Utf8.h"

#include <utf8.h>

#include <algorithm>
#include <bit>
#include <iterator>

namespace engine::Utf8 {

char32_t Next(std::string_view text, std::size_t& offset)
{
    // The leading one bits of the first byte give the length: 0x41 has none and counts as 1, 0xC3
    // has two. A sequence cut off by the end of the text fails the check below, and only one byte
    // is skipped.
    const auto announced = std::max(1, std::countl_one(static_cast<unsigned char>(text[offset])));
    const std::string_view bytes = text.substr(offset, static_cast<std::size_t>(announced));
    if (!utf8::is_valid(bytes.begin(), bytes.end())) {
        ++offset;
        return Replacement;
    }
    offset += bytes.size();
    return utf8::unchecked::peek_next(bytes.begin());
}

std::size_t Previous(std::string_view text, std::size_t offset)
{
    // Walks from the start, so the cost grows with the offset. An offset inside a character gives
    // that character's beginning.
    std::size_t previous = 0;
    for (std::size_t at = 0; at < std::min(offset, text.size()); Next(text, at))
        previous = at;
    return previous;
}

std::size_t Length(std::string_view text)
{
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); Next(text, at))
        ++length;
    return length;
}

std::string_view Prefix(std::string_view text, std::size_t length)
{
    std::size_t end = 0;
    for (; length > 0 && end < text.size(); --length)
        Next(text, end);
    return text.substr(0, end);
}

void Append(std::string& text, char32_t character)
{
    utf8::unchecked::append(character, std::back_inserter(text));
}

std::string ToUpper(std::string_view text)
{
    constexpr char32_t CaseDistance = U'a' - U'A';
    std::string upper;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = Next(text, at);
        // Both ranges lie 32 above their capitals, as é (0xE9) does above É (0xC9); the division
        // sign falls among them but is no letter.
        const bool small = (c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷');
        if (c == U'ß')
            upper += "SS";
        else
            Append(upper, small ? c - CaseDistance : c);
    }
    return upper;
}

} // namespace engine::Utf8
