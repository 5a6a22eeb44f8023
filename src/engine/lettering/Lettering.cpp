#include "engine/lettering/Lettering.h"

#include "engine/core/Services.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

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

/// The size of an em at which a text of `size` ems fits the box, up to `em`; a side of 0 sets no limit.
float Fit(Vector2 size, float em, float width, float height)
{
    float fitting = em;
    if (width > 0 && size.x * fitting > width)
        fitting = width / size.x;
    if (height > 0 && size.y * fitting > height)
        fitting = height / size.y;
    return fitting;
}

/// The places outside markup tags where a line may break: the blanks and the soft hyphens.
std::vector<std::size_t> Breaks(std::string_view text, bool markup)
{
    std::vector<std::size_t> found;
    bool inTag = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (markup && text[i] == '<')
            inTag = true;
        else if (markup && text[i] == '>')
            inTag = false;
        else if (!inTag && (text[i] == ' ' || text.substr(i, SoftHyphenUtf8.size()) == SoftHyphenUtf8))
            found.push_back(i);
    }
    return found;
}

/// The text in two lines, broken at `at`; a soft hyphen there shows as a hyphen at the end of the first.
std::string BrokenAt(std::string_view text, std::size_t at)
{
    std::string broken(text);
    if (broken[at] == ' ')
        broken[at] = '\n';
    else
        broken.replace(at, SoftHyphenUtf8.size(), "-\n");
    return broken;
}

} // namespace

Lettering::Lettering(const Font& font, std::string_view text, TextStyle style, float width, float height)
{
    const float em = std::exchange(style.size, 1);
    style.overflow = TextOverflow::Spill;
    TextLayout layout;
    layout.Arrange(font, text, style, {});
    scale = Fit(layout.Size(), em, width, height);

    // A label that would shrink reads better in two lines, if its box is tall enough for them.
    if (width > 0 && height > 0 && scale < em) {
        std::optional<std::string> best;
        for (const std::size_t at : Breaks(text, style.markup)) {
            std::string broken = BrokenAt(text, at);
            layout.Arrange(font, broken, style, {});
            if (const float twoLines = Fit(layout.Size(), em, width, height); twoLines > scale) {
                scale = twoLines;
                best = std::move(broken);
            }
        }
        layout.Arrange(font, best ? *best : text, style, {});
    }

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
