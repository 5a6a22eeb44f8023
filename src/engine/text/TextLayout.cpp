/*
 * Lays out a text in steps: read the characters, measure them, break them into lines, shrink and
 * break again until they fit, shorten what is too wide, and place the glyphs. `advances` runs
 * parallel to `characters` and is in ems, so one measuring serves every font size tried. Lines are
 * index ranges into both. The steps pass their results on through the members, so their order in
 * Arrange is fixed.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// A box made as wide as its text must hold that text, whatever the rounding on the way.
constexpr float Tolerance = 0.01f;
constexpr float ShrinkStep = 0.96f;
constexpr char32_t EllipsisCharacter = U'…';

/// Control characters and soft hyphens take no room and leave no mark.
bool Unseen(char32_t character)
{
    return character < U' ' || character == SoftHyphen;
}

} // namespace

void TextLayout::Arrange(const Font& font, std::string_view text, const TextStyle& style, Vector2 box)
{
    ReadCharacters(text, style.markup, characters);
    measure(font, style);

    const Vector2 room = box + Vector2{Tolerance, Tolerance};
    // From 16 the sizes tried are 16, 15.36, 14.75 and so on, ending at minSize at the latest.
    // Without a minSize the first try stands.
    for (fontSize = style.size;; fontSize = std::max(style.minSize, fontSize * ShrinkStep)) {
        // Only wrapping has a width to break at; otherwise lines end at line breaks alone.
        const bool wordsWhole = breakLines(font, style, style.overflow == TextOverflow::Wrap ? room.x : Infinity);
        const bool fits = wordsWhole && size.x <= room.x && size.y <= room.y;
        if (fits || style.minSize <= 0 || fontSize <= style.minSize)
            break;
    }
    if (style.overflow == TextOverflow::Ellipsis && size.x > room.x) {
        for (Line& line : lines)
            shorten(line, font, room.x);
        size.x = std::ranges::max(lines, {}, &Line::width).width;
    }
    place(font, style, box);
}

void TextLayout::measure(const Font& font, const TextStyle& style)
{
    advances.clear();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i].character;
        float advance = 0;
        if (!Unseen(character)) {
            // Kerned as if no soft hyphen stood between.
            std::size_t next = i + 1;
            while (next < characters.size() && characters[next].character == SoftHyphen)
                ++next;
            // Kerning and spacing belong to the left character of a pair, so the last character
            // has neither.
            advance = font.Advance(character);
            if (next < characters.size())
                advance += font.Kerning(character, characters[next].character) + style.letterSpacing;
        }
        advances.push_back(advance);
    }
}

float TextLayout::widthOf(std::size_t first, std::size_t last) const
{
    return std::accumulate(advances.data() + first, advances.data() + last, 0.0f) * fontSize;
}

bool TextLayout::breakLines(const Font& font, const TextStyle& style, float width)
{
    lines.clear();
    bool wordsWhole = true;
    std::size_t first = 0;
    std::size_t wordStart = 0;
    float filled = 0;
    const auto endLine = [&](std::size_t last, std::size_t next) {
        lines.push_back({first, last, widthOf(first, last)});
        first = wordStart = next;
    };

    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i].character;
        if (character == U'\n') {
            endLine(i, i + 1);
            filled = 0;
            continue;
        }
        filled += advances[i] * fontSize;
        // Blanks may hang over the edge without a break. `i > first` leaves each line at least one
        // character, so even a box narrower than a letter comes to an end.
        while (filled > width && character != U' ' && i > first) {
            // A word that began after the line did moves down whole; one that fills the line from
            // its start is split before `i`. With unit advances and a width of 5, "ab cdef"
            // overflows at "e": the line keeps "ab" and the next begins at "c", filled to 3.
            const bool splitsWord = wordStart == first;
            const std::size_t next = splitsWord ? i : wordStart;
            std::size_t last = next;
            while (last > first && characters[last - 1].character == U' ')
                --last;
            endLine(last, next);
            filled = widthOf(first, i + 1);
            wordsWhole = wordsWhole && !splitsWord;
        }
        if (character == U' ' || character == U'-')
            wordStart = i + 1;
    }
    // Runs for an empty text too, so there is a line for the maximum below, which needs one.
    endLine(characters.size(), characters.size());

    size.x = std::ranges::max(lines, {}, &Line::width).width;
    // The first line counts fully and each further one by the spacing: three lines at 1.5 are 1 +
    // 2 * 1.5 = 4 line heights.
    size.y = font.LineHeight() * fontSize * (1 + static_cast<float>(lines.size() - 1) * style.lineSpacing);
    return wordsWhole;
}

void TextLayout::shorten(Line& line, const Font& font, float width)
{
    if (line.width <= width || line.first == line.last)
        return;
    const float advance = font.Advance(EllipsisCharacter);
    // The ellipsis takes the place of at least one character, and remains even where it alone is
    // too wide. Five unit advances in a width of 3, with an ellipsis of 1, leave two characters
    // before it.
    std::size_t cut = line.last - 1;
    while (cut > line.first && widthOf(line.first, cut) + advance * fontSize > width)
        --cut;
    // Only the character is replaced, so the ellipsis keeps the colour and offset of the one it
    // covers.
    characters[cut].character = EllipsisCharacter;
    advances[cut] = advance;
    line = {line.first, cut + 1, widthOf(line.first, cut + 1)};
}

void TextLayout::place(const Font& font, const TextStyle& style, Vector2 box)
{
    glyphs.clear();
    // The first baseline is the top of the text less the ascender: 40 units of text aligned to the
    // top of a box of 100, with an ascender of 15, start at 85.
    float baseline = (box.y - size.y) * style.alignment.y + size.y - font.Ascender() * fontSize;
    for (const Line& line : lines) {
        float x = (box.x - line.width) * style.alignment.x;
        for (std::size_t i = line.first; i < line.last; ++i) {
            const float advance = advances[i] * fontSize;
            if (!Unseen(characters[i].character))
                glyphs.push_back({characters[i], {x, baseline}, advance});
            x += advance;
        }
        baseline -= font.LineHeight() * fontSize * style.lineSpacing;
    }
}

} // namespace engine
