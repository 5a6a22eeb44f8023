/*
 * Packs glyph bitmaps into a square picture, shelf upon shelf, and remembers where each one went.
 * Find rounds the size to quarter pixels and calls add only for a key it has not seen; empty
 * results are remembered too. A glyph that found no room therefore stays empty until StartAfresh,
 * after which places handed out earlier no longer match the picture.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps the filter from reaching into a neighbour.
constexpr int Gap = 1;
constexpr float StepsPerPixel = 4;
constexpr float LargestSize = 1000;

Rectangle rectangleOf(int x, int y, int width, int height, float scale)
{
    return {static_cast<float>(x) * scale, static_cast<float>(y) * scale, static_cast<float>(width) * scale,
            static_cast<float>(height) * scale};
}

} // namespace

GlyphAtlas::GlyphAtlas(int side) : side(side), pixels(static_cast<std::size_t>(side * side)) {}

GlyphAtlas::Glyph GlyphAtlas::Find(const Font& font, char32_t character, float size, int phase)
{
    const int steps = RoundToInt(Clamp(size, 1, LargestSize) * StepsPerPixel);
    // Size 16.1 rounds to 64 steps, so phase 3 gives 64 * 4 + 3 = 259 above the character. The
    // phase must stay below Phases, or it would run into the next size.
    const std::uint64_t key = static_cast<std::uint64_t>(steps * Phases + phase) << 32 | character;
    const auto [entry, isNew] = glyphs.try_emplace({font.GetLifetime().Key(), key});
    if (isNew)
        entry->second = add(font, character, static_cast<float>(steps) / StepsPerPixel, phase);
    return entry->second;
}

void GlyphAtlas::StartAfresh()
{
    // Saved first, because the assignment below sets the revision back to its initial value.
    const int nextRevision = revision + 1;
    *this = GlyphAtlas(std::min(side * 2, LargestSide));
    revision = nextRevision;
}

GlyphAtlas::Glyph GlyphAtlas::add(const Font& font, char32_t character, float size, int phase)
{
    const GlyphBitmap bitmap = font.Rasterize(character, size, static_cast<float>(phase) / Phases);
    if (bitmap.coverage.empty())
        return {};
    if (shelfX + bitmap.width + 2 * Gap > side) {
        shelfY += std::exchange(shelfHeight, 0);
        shelfX = 0;
    }
    if (bitmap.width + 2 * Gap > side || shelfY + bitmap.height + 2 * Gap > side) {
        full = true;
        return {};
    }

    const int x = shelfX + Gap;
    const int y = shelfY + Gap;
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width, pixels.begin() + (y + row) * side + x);
    // Adds one gap only, since the next glyph brings its own: 10 pixels at x = 1 leave shelfX at
    // 11, and the next starts at 12.
    shelfX += bitmap.width + Gap;
    shelfHeight = std::max(shelfHeight, bitmap.height + Gap);
    ++revision;
    return {rectangleOf(bitmap.left, bitmap.bottom, bitmap.width, bitmap.height, 1),
            rectangleOf(x, y, bitmap.width, bitmap.height, 1 / static_cast<float>(side))};
}

} // namespace engine
