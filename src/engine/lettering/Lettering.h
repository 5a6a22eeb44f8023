#pragma once

#include "engine/geometry/Generators.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A text laid out in the xy plane for someone who looks along +z, as the outlines of its letters.
class Lettering {
public:
    /// In ems, around the glyph's origin. Each is worked out once, and kept for as long as the world.
    struct Glyph {
        std::vector<shapes::Outline> outlines;
        MeshData face;
    };

    struct Letter {
        const Glyph& glyph;
        Vector3 origin;
        std::optional<Color> color;
    };

    /// The origin lies at `style.alignment` of the text's box. With a `width` above 0, a wider text shrinks to it; with
    /// a `height` above 0 too, it shrinks to that box, and breaks into two lines at a blank or a soft hyphen where that
    /// keeps it larger. A soft hyphen shows as a hyphen where the line breaks, and not at all elsewhere.
    Lettering(const Font& font, std::string_view text, TextStyle style, float width = 0, float height = 0);

    /// Without blanks.
    std::span<const Letter> Letters() const { return letters; }
    /// Metres to an em.
    float Scale() const { return scale; }
    /// Around the ink; empty for a text without any.
    const Bounds& InkBounds() const { return ink; }
    /// Lays UVs from 0 to 1 across the whole text on a mesh that stands at `origin`.
    void MapAcrossText(MeshData& mesh, Vector3 origin) const;

private:
    std::vector<Letter> letters;
    float scale;
    Bounds ink;
};

} // namespace engine
