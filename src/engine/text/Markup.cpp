/*
 * Splits a text into characters with their colour and byte offset, in one pass that looks for a
 * tag at each position before it decodes a character. The open colours form a stack, whose top
 * applies.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

/// Applies the tag with which `rest` begins to the open colours. Returns its length, or 0 when there is none.
std::size_t readTag(std::string_view rest, std::vector<Color>& open)
{
    // With no colour open, a closing tag fails both tests and shows as text.
    if (rest.starts_with(ClosingTag) && !open.empty()) {
        open.pop_back();
        return ClosingTag.size();
    }
    if (!rest.starts_with(OpeningTag))
        return 0;
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos)
        return 0;
    const std::optional<Color> color = Color::Parse(rest.substr(OpeningTag.size(), end - OpeningTag.size()));
    if (!color)
        return 0;
    open.push_back(*color);
    // With the colour #FF0000 the bracket is at 14, so the tag takes 15 bytes.
    return end + 1;
}

} // namespace

void ReadCharacters(std::string_view text, bool markup, std::vector<MarkedCharacter>& characters)
{
    characters.clear();
    std::vector<Color> open;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t tagLength = markup ? readTag(text.substr(at), open) : 0) {
            at += tagLength;
            continue;
        }
        // Kept beforehand, as Next moves `at` on.
        const std::size_t offset = at;
        const char32_t character = Utf8::Next(text, at);
        characters.push_back({character, open.empty() ? std::nullopt : std::optional(open.back()), offset});
    }
}

} // namespace engine
