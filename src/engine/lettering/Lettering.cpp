#include "engine/lettering/Lettering.h"

namespace engine {
namespace {

/// Signs are read from afar, and labels are small: more would only cost triangles.
constexpr int CurveSteps = 3;

} // namespace

Lettering::Lettering(const Font& font, std::string_view text, TextStyle style, float width)
{
    const float em = std::exchange(style.size, 1);
    style.overflow = TextOverflow::Spill;
    TextLayout layout;
    layout.Arrange(font, text, style, {});
    const float scale = width > 0 && layout.Size().x * em > width ? width / layout.Size().x : em;

    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        Letter letter{font.Outlines(glyph.character, CurveSteps), Vector3{glyph.origin.x, glyph.origin.y, 0} * scale,
                      glyph.color};
        for (shapes::Outline& outline : letter.outlines) {
            for (Vector2& point : outline) {
                point *= scale;
                ink.Include(letter.origin + Vector3{point.x, point.y, 0});
            }
        }
        if (!letter.outlines.empty() && scale > 0)
            letters.push_back(std::move(letter));
    }
}

void Lettering::MapAcrossText(MeshData& mesh, Vector3 origin) const
{
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3 across = Unscale(origin + mesh.positions[i] - ink.min, ink.Size());
        mesh.uvs[i] = {across.x, across.y};
    }
}

} // namespace engine
