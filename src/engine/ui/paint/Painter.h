#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/paint/Placement.h"

#include <memory>
#include <vector>

namespace engine {
class TextLayout;
}

namespace engine::ui {

/// Where and how the shapes of one rectangle reach the screen.
struct Surface {
    Placement placement;
    /// In pixels.
    Rectangle clip;
    float alpha = 1;
    /// Pixels to a unit of the canvas. Glyphs are made for this scale, and stretched by any further one.
    float canvasScale = 1;
};

/// What a shape is filled with: a colour from top to bottom, times a part of a texture if there is one.
struct Paint {
    Color top = Color::White;
    Color bottom = top;
    const Texture* texture = nullptr;
    Rectangle uv{0, 0, 1, 1};
};

/// Turns shapes into triangles. Upright edges land on whole pixels and all others are softened over one pixel, so a
/// panel is crisp at any scale.
class Painter {
public:
    /// All that is painted between the two goes into this list.
    void Begin(DrawList& target);
    void End();
    void SetSurface(const Surface& value) { surface = value; }

    void Box(const Rectangle& area, float radius, const Paint& paint);
    /// A line of this width along the inside of a box.
    void Border(const Rectangle& area, float radius, float width, Color color);
    /// Fades out over `reach` around a box, and leaves the box itself clear.
    void Shadow(const Rectangle& area, float radius, float reach, Color color);
    /// The part of the area that a clock's hand sweeps from twelve in `amount` of a turn.
    void Sector(const Rectangle& area, float amount, const Paint& paint);
    /// `corner` is the lower left of the layout's box. Colour tags replace `color` and keep its alpha as a factor,
    /// unless the text is to be `plain`.
    void Glyphs(const Font& font, const TextLayout& layout, Vector2 corner, Color color, bool plain = false);

private:
    static constexpr int MostCornerSteps = 32;

    /// A box as it is drawn: on whole pixels, and with a radius that fits.
    struct Shape {
        Rectangle area;
        float radius = 0;
        int cornerSteps = 0;
        /// The length of a pixel in the area's units.
        float pixel = 1;
    };

    std::optional<Shape> shapeOf(const Rectangle& area, float radius) const;
    void addVertex(Vector2 point, const Rectangle& area, const Paint& paint, float alpha = 1);
    /// Adds the shape's outline, moved inwards by `inset`, and joins it to the outline before it.
    void addRing(const Shape& shape, float inset, const Paint& paint, float alpha, Vector2 shift = {});
    void addFan(std::size_t first);
    /// Makes room for so many indices at the end, and gives where they go.
    std::uint32_t* growIndices(std::size_t count);
    /// The directions from a rounded corner's center to its steps, corner after corner, for every shape with so many
    /// steps: they are worked out once.
    std::span<const Vector2> outwardsFor(int cornerSteps);
    void flush(const Texture* texture);
    GlyphAtlas::Glyph findGlyph(const Font& font, char32_t character, float size, int phase);

    DrawList* list = nullptr;
    Surface surface;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::array<std::vector<Vector2>, MostCornerSteps + 1> outwards;
    GlyphAtlas atlas;
    std::shared_ptr<Texture> atlasTexture;
    /// Of atlases that filled up in this frame; what was painted before still needs them.
    std::vector<std::shared_ptr<Texture>> retiredTextures;
    int uploadedRevision = 0;
};

} // namespace engine::ui
