#include "engine/lettering/Lettering.h"

#include "engine/core/Services.h"

#include <map>

namespace engine {
namespace {

/// Signs are read from afar, and labels are small: more would only cost triangles.
constexpr int CurveSteps = 3;

class Glyphs {
public:
    const Lettering::Glyph& Find(const Font& font, char32_t character)
    {
        const auto [entry, isNew] = known.try_emplace({font.AssetName(), character});
        if (isNew) {
            entry->second.outlines = font.Outlines(character, CurveSteps);
            entry->second.face = shapes::Fill(entry->second.outlines);
        }
        return entry->second;
    }

private:
    std::map<std::pair<std::string, char32_t>, Lettering::Glyph> known;
};

} // namespace

Lettering::Lettering(const Font& font, std::string_view text, TextStyle style, float width)
{
    const float em = std::exchange(style.size, 1);
    style.overflow = TextOverflow::Spill;
    TextLayout layout;
    layout.Arrange(font, text, style, {});
    scale = width > 0 && layout.Size().x * em > width ? width / layout.Size().x : em;

    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const Glyph& glyph = Use<Glyphs>().Find(font, placed.character);
        if (glyph.outlines.empty() || scale <= 0)
            continue;
        const Vector3 origin = Vector3{placed.origin.x, placed.origin.y, 0} * scale;
        letters.push_back({glyph, origin, placed.color});
        for (const Vector3 point : glyph.face.positions)
            ink.Include(origin + point * scale);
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
