#pragma once

#include "engine/math/Shapes.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace engine {

class Font;

/// One square picture into which the glyphs of all fonts and sizes are packed as they are first asked for.
class GlyphAtlas {
public:
    /// A glyph is kept for this many positions within a pixel, so that small text is evenly spaced and still sharp.
    static constexpr int Phases = 4;
    static constexpr int LargestSide = 4096;

    struct Glyph {
        /// In pixels from the glyph's origin; empty for a blank.
        Rectangle bounds;
        /// v grows with the rows of Pixels, which run upwards.
        Rectangle uv;
    };

    explicit GlyphAtlas(int side = 512);

    /// `size` is the em in pixels. When there is no room the glyph is empty, and the atlas is full.
    Glyph Find(const Font& font, char32_t character, float size, int phase);

    bool IsFull() const { return full; }
    /// Forgets all glyphs, and doubles the side up to LargestSide.
    void StartAfresh();

    int Side() const { return side; }
    /// Coverage, one byte a pixel.
    std::span<const std::uint8_t> Pixels() const { return pixels; }
    /// Grows with each change of the pixels.
    int Revision() const { return revision; }

private:
    Glyph add(const Font& font, char32_t character, float size, int phase);

    int side;
    std::vector<std::uint8_t> pixels;
    /// By font, and by size, phase and character.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Glyph> glyphs;
    /// Glyphs stand side by side on shelves; this is the end of the topmost.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    int revision = 1;
    bool full = false;
};

} // namespace engine
