#pragma once

#include "engine/text/Markup.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Font;

/// Marks where a long word may be broken. Laid out here it shows nothing; flat letters in the world break there.
constexpr char32_t SoftHyphen = U'\u00AD';
/// The same in the UTF-8 of a text.
constexpr std::string_view SoftHyphenUtf8 = "\xC2\xAD";

/// What becomes of a line that is wider than its box.
enum class TextOverflow { Spill, Wrap, Ellipsis };

struct TextStyle {
    /// The height of an em, in the units of the box.
    float size = 16;
    /// Above 0, the text shrinks as far as this size in order to fit its box.
    float minSize = 0;
    /// A factor on the font's own line height.
    float lineSpacing = 1;
    /// Extra room between characters, in ems.
    float letterSpacing = 0;
    /// Where the text lies in its box: (0, 0) is the lower left, (1, 1) the upper right.
    Vector2 alignment{0, 1};
    TextOverflow overflow = TextOverflow::Wrap;
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph : MarkedCharacter {
    /// The glyph's start on its baseline, from the lower left corner of the box.
    Vector2 origin;
    float advance = 0;
};

/// Breaks a text into lines and places its glyphs in a box. Kept and used again, it allocates only to grow.
class TextLayout {
public:
    void Arrange(const Font& font, std::string_view text, const TextStyle& style, Vector2 box);

    /// In reading order, without line breaks and the blanks at which lines wrap.
    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
    /// The widest line by the height of all lines. An empty text is one line high.
    Vector2 Size() const { return size; }
    /// The size after shrinking.
    float FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lines.size()); }

private:
    /// The characters from `first` up to, and without, `last`.
    struct Line {
        std::size_t first = 0;
        std::size_t last = 0;
        float width = 0;
    };

    void measure(const Font& font, const TextStyle& style);
    /// False when a word had to be split.
    bool breakLines(const Font& font, const TextStyle& style, float width);
    void shorten(Line& line, const Font& font, float width);
    float widthOf(std::size_t first, std::size_t last) const;
    void place(const Font& font, const TextStyle& style, Vector2 box);

    std::vector<MarkedCharacter> characters;
    /// For each character, in ems.
    std::vector<float> advances;
    std::vector<Line> lines;
    std::vector<PlacedGlyph> glyphs;
    Vector2 size;
    float fontSize = 0;
};

} // namespace engine
