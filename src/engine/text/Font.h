#pragma once

#include "engine/content/Asset.h"
#include "engine/geometry/Generators.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct GlyphBitmap {
    /// The lower left corner, in pixels from the glyph's origin.
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    /// One byte a pixel, the bottom row first; empty for a blank.
    std::vector<std::uint8_t> coverage;
};

/// A typeface, loaded by a name such as "fonts/Inter-Regular". Lengths are in ems, with y upwards from the baseline.
/// A character that the font lacks shows as its box for missing glyphs.
class Font : public Asset {
    struct Face;

public:
    static Result<std::shared_ptr<Font>> Open(std::string_view name);
    explicit Font(std::unique_ptr<Face> opened);
    ~Font() override;

    /// From the top of a line down to its baseline.
    float Ascender() const;
    float LineHeight() const;
    float Advance(char32_t character) const;
    /// What to add to the advance of `left` when `right` follows.
    float Kerning(char32_t left, char32_t right) const;

    /// With an em of `size` pixels, moved to the right by `shift`, a fraction of a pixel.
    GlyphBitmap Rasterize(char32_t character, float size, float shift = 0) const;
    /// Outer contours run counter-clockwise and holes clockwise; they may overlap, so fill by non-zero winding.
    /// Each curve becomes `curveSteps` straight pieces.
    std::vector<shapes::Outline> Outlines(char32_t character, int curveSteps = 4) const;

private:
    std::unique_ptr<Face> face;
};

} // namespace engine
