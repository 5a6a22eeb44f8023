/*
 * Builds boxes, borders, shadows, sectors and text as triangles and hands them to a draw list.
 * Drawing goes between Begin, which sets that list, and End, which uploads the glyph atlas if it
 * has changed. Each drawing method collects vertices and indices in shared buffers, mostly through
 * addRing and addFan, and then flushes them. A flush empties both, so a shape starts at vertex 0,
 * which addFan(0) and the first ring rely on. Soft edges come from rings whose alpha falls to 0
 * over about a pixel.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine::ui {
namespace {

/// Counter-clockwise from the upper right, as fractions of a rectangle.
constexpr std::array<Vector2, 4> Corners{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};

Vector2 pointIn(const Rectangle& area, Vector2 fraction)
{
    return area.Min() + Scale(area.Size(), fraction);
}

// Halves go up below zero too, where std::round would go away from zero: -2.5 becomes -2.
Vector2 rounded(Vector2 point)
{
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

std::shared_ptr<Texture> makeAtlasTexture()
{
    auto texture = std::make_shared<Texture>();
    texture->mipmaps = false;
    return texture;
}

} // namespace

void Painter::Begin(DrawList& target)
{
    list = &target;
    // Kept until now because the previous list was given plain pointers to them.
    retiredTextures.clear();
    if (!atlasTexture)
        atlasTexture = makeAtlasTexture();
}

void Painter::End()
{
    // The exchange stores the current revision and returns the last one uploaded, so an unchanged
    // atlas costs nothing.
    if (std::exchange(uploadedRevision, atlas.Revision()) != atlas.Revision())
        atlasTexture->SetCoverage(atlas.Side(), atlas.Side(), atlas.Pixels());
}

void Painter::Box(const Rectangle& area, float radius, const Paint& paint)
{
    const std::optional<Shape> shape = shapeOf(area, radius);
    if (!shape || (paint.top.a <= 0 && paint.bottom.a <= 0))
        return;
    // shapeOf has put the edges of an upright box on whole pixels, so square corners need no
    // fading.
    const bool hardEdged = shape->radius == 0 && surface.placement.IsUpright();
    addRing(*shape, hardEdged ? 0 : shape->pixel / 2, paint, 1);
    // The fan takes in every vertex so far, so it must come before the outer ring. That ring then
    // joins the inner one, as a fan adds no vertices.
    addFan(0);
    if (!hardEdged)
        addRing(*shape, -shape->pixel / 2, paint, 0);
    flush(paint.texture);
}

void Painter::Border(const Rectangle& area, float radius, float width, Color color)
{
    const std::optional<Shape> shape = shapeOf(area, radius);
    if (!shape || width <= 0 || color.a <= 0)
        return;
    // Whole pixels, at least one: a width of 1.4 at 2 pixels to a unit is 2.8 and becomes 3. The
    // rings then lie at -0.5, 0.5, 2.5 and 3.5 pixels, which fades in, fills and fades out.
    const float pixels = std::max(1.0f, std::round(width / shape->pixel));
    addRing(*shape, -0.5f * shape->pixel, {color}, 0);
    addRing(*shape, 0.5f * shape->pixel, {color}, 1);
    addRing(*shape, (pixels - 0.5f) * shape->pixel, {color}, 1);
    addRing(*shape, (pixels + 0.5f) * shape->pixel, {color}, 0);
    flush(nullptr);
}

void Painter::Shadow(const Rectangle& area, float radius, float reach, Color color)
{
    constexpr int Bands = 4;
    constexpr float Drop = 0.3f;
    if (reach <= 0)
        return;
    std::optional<Shape> shape = shapeOf(area, radius);
    if (!shape)
        return;
    // With no steps addRing would keep the corners square; a shadow rounds them as it spreads.
    shape->cornerSteps = std::max(shape->cornerSteps, Bands);
    for (int band = 0; band <= Bands; ++band) {
        const float out = static_cast<float>(band) / Bands;
        // The rings spread, sink and fade together. With a reach of 20, band 2 lies 10 outside, 3
        // lower and at a quarter of the alpha. The inside stays empty, as no fan is added.
        addRing(*shape, -reach * out, {color}, (1 - out) * (1 - out), {0, -reach * out * Drop});
    }
    flush(nullptr);
}

// A clockwise pie from the top, cut off by the rectangle. The rectangle's corners lie at turns of
// 0.125, 0.375 and so on: an amount of 0.3 takes the centre, the top, the upper right corner and
// the hand at 0.3.
void Painter::Sector(const Rectangle& area, float amount, const Paint& paint)
{
    const auto addRim = [&](float turn) {
        const Vector2 hand{std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi)};
        // Dividing by the larger part pushes the hand out to the edge of a square, which is then
        // scaled to the area.
        const Vector2 rim = hand / std::max(std::abs(hand.x), std::abs(hand.y));
        addVertex(area.Center() + Scale(rim, area.Size() / 2), area, paint);
    };
    addVertex(area.Center(), area, paint);
    addRim(0);
    for (float corner = 0.125f; corner < Clamp01(amount); corner += 0.25f)
        addRim(corner);
    addRim(Clamp01(amount));
    addFan(0);
    flush(paint.texture);
}

void Painter::Glyphs(const Font& font, const TextLayout& layout, Vector2 corner, Color color, bool plain)
{
    const Placement& placement = surface.placement;
    // Glyphs are made at the canvas scale, so only what the placement adds to it remains: 3 pixels
    // to a unit on a canvas of scale 2 enlarge them by 1.5.
    const Placement fromPixels{{}, placement.right / surface.canvasScale, placement.up / surface.canvasScale};
    const bool pixelExact =
        placement.IsUpright() && Approximately(fromPixels.right.x, 1) && Approximately(fromPixels.up.y, 1);

    for (const PlacedGlyph& placed : layout.Glyphs()) {
        Vector2 origin = placement.Apply(corner + placed.origin);
        int phase = 0;
        if (pixelExact) {
            // The phase stands for the fraction of a pixel in x, so x itself is floored below:
            // with four phases, 10.6 would become 10 and phase 2. The minimum catches a fraction
            // that rounds up to 1.
            phase = std::min(FloorToInt(Repeat(origin.x, 1) * GlyphAtlas::Phases), GlyphAtlas::Phases - 1);
            origin = {std::floor(origin.x), rounded(origin).y};
        }
        // Must come before this glyph's vertices are added, as it may flush and change the atlas
        // texture.
        const GlyphAtlas::Glyph glyph =
            findGlyph(font, placed.character, layout.FontSize() * surface.canvasScale, phase);
        if (glyph.bounds.IsEmpty())
            continue;
        const Color ink = placed.color && !plain ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        for (const Vector2 fraction : Corners)
            vertices.push_back({origin + fromPixels.Turn(pointIn(glyph.bounds, fraction)), pointIn(glyph.uv, fraction),
                                ink.WithAlpha(ink.a * surface.alpha)});
        // Each glyph is a fan of its own four corners, that is two triangles.
        addFan(vertices.size() - Corners.size());
    }
    flush(atlasTexture.get());
}

std::optional<Painter::Shape> Painter::shapeOf(const Rectangle& area, float radius) const
{
    const Placement& placement = surface.placement;
    // Nothing to draw; the code below can thus undo the placement, and addVertex can divide by the
    // width and height.
    if (area.IsEmpty() || placement.IsFlat())
        return std::nullopt;

    Shape shape{area};
    if (placement.IsUpright()) {
        // Edges go to whole pixels and back into the rectangle's units. One from 10.1 to 10.3
        // would round to nothing, so it gets the pixel from 10 to 11.
        const Vector2 min = rounded(placement.Apply(area.Min()));
        const Vector2 max = rounded(placement.Apply(area.Max()));
        // A hairline stays visible at a small scale.
        const Vector2 visibleMax{std::max(max.x, min.x + 1), std::max(max.y, min.y + 1)};
        shape.area = Rectangle::Between(placement.Undo(min), placement.Undo(visibleMax));
    }
    // The length of one pixel in the rectangle's units, along the axis that is enlarged more: 0.5
    // at a scale of 2.
    shape.pixel = 1 / std::max(placement.right.Length(), placement.up.Length());
    shape.radius = Clamp(radius, 0, std::min(shape.area.width, shape.area.height) / 2);
    // Steps grow with the root of the radius in pixels: 16 pixels give 1.4 * 4 = 5.6, so 6. The
    // cap bounds the index into outwards.
    shape.cornerSteps = std::min(CeilToInt(1.4f * std::sqrt(shape.radius / shape.pixel)), MostCornerSteps);
    return shape;
}

void Painter::addVertex(Vector2 point, const Rectangle& area, const Paint& paint, float alpha)
{
    const Vector2 fraction{(point.x - area.x) / area.width, (point.y - area.y) / area.height};
    const Color color = Lerp(paint.bottom, paint.top, fraction.y);
    // The draw list gives untextured vertices a uv of its own, so theirs is not worked out.
    vertices.push_back({surface.placement.Apply(point),
                        paint.texture ? pointIn(paint.uv, fraction) : DrawList::Untextured,
                        color.WithAlpha(color.a * alpha * surface.alpha)});
}

// Adds one closed outline, moved inwards by the inset or outwards if it is negative, and joins it
// to the ring before. Both need the same number of cornerSteps, since the vertices are matched by
// counting back one ring.
void Painter::addRing(const Shape& shape, float inset, const Paint& paint, float alpha, Vector2 shift)
{
    // Past half the shorter side the ring would turn inside out.
    inset = std::min(inset, std::min(shape.area.width, shape.area.height) / 2);
    // The radius shrinks with the inset, which keeps the corners concentric: radius 8 and inset 3
    // give 5, and the margin stays 8.
    const float radius = shape.cornerSteps > 0 ? std::max(0.0f, shape.radius - inset) : 0;
    const Vector2 margin{inset + radius, inset + radius};
    const Rectangle centers = Rectangle::Between(shape.area.Min() + margin, shape.area.Max() - margin);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    const std::span<const Vector2> turns = outwardsFor(shape.cornerSteps);
    const std::size_t perCorner = turns.size() / Corners.size();
    for (std::size_t corner = 0; corner < Corners.size(); ++corner) {
        const Vector2 center = pointIn(centers, Corners[corner]);
        for (const Vector2 outwards : turns.subspan(corner * perCorner, perCorner))
            addVertex(center + outwards * radius + shift, shape.area, paint, alpha);
    }

    // The first ring has none before it to join.
    if (first == 0)
        return;
    const auto count = static_cast<std::uint32_t>(vertices.size()) - first;
    std::uint32_t* out = growIndices(6 * count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t here = first + i;
        // The last vertex wraps round to the first and closes the ring.
        const std::uint32_t next = first + (i + 1) % count;
        const std::array<std::uint32_t, 6> quad{here, next, here - count, next, next - count, here - count};
        out = std::ranges::copy(quad, out).out;
    }
}

void Painter::addFan(std::size_t first)
{
    const auto hub = static_cast<std::uint32_t>(first);
    const auto end = static_cast<std::uint32_t>(vertices.size());
    // Also keeps the unsigned count below from wrapping; n vertices make n - 2 triangles.
    if (end < hub + 2)
        return;
    std::uint32_t* out = growIndices(3 * (end - hub - 2));
    for (std::uint32_t i = hub + 2; i < end; ++i)
        out = std::ranges::copy(std::array{hub, i - 1, i}, out).out;
}

// The pointer holds only until the indices grow again, so callers fill it at once.
std::uint32_t* Painter::growIndices(std::size_t count)
{
    const std::size_t start = indices.size();
    indices.resize(start + count);
    return indices.data() + start;
}

// Directions for each corner in the order of Corners, worked out once per number of steps. Two
// steps give 0, 45 and 90 degrees for the first corner; none gives one direction a corner, which
// addRing uses with radius 0.
std::span<const Vector2> Painter::outwardsFor(int cornerSteps)
{
    std::vector<Vector2>& turns = outwards[static_cast<std::size_t>(cornerSteps)];
    if (!turns.empty())
        return turns;
    const float stepAngle = Pi / 2 / static_cast<float>(std::max(cornerSteps, 1));
    for (std::size_t corner = 0; corner < Corners.size(); ++corner) {
        for (int step = 0; step <= cornerSteps; ++step) {
            const float angle = static_cast<float>(corner) * Pi / 2 + static_cast<float>(step) * stepAngle;
            turns.push_back({std::cos(angle), std::sin(angle)});
        }
    }
    return turns;
}

void Painter::flush(const Texture* texture)
{
    // Vertices without triangles are dropped.
    if (!indices.empty())
        list->Add(vertices, indices, texture, surface.clip);
    vertices.clear();
    indices.clear();
}

GlyphAtlas::Glyph Painter::findGlyph(const Font& font, char32_t character, float size, int phase)
{
    const GlyphAtlas::Glyph glyph = atlas.Find(font, character, size, phase);
    if (!atlas.IsFull())
        return glyph;
    // The order matters: glyphs collected so far are drawn with the old texture, End uploads their
    // pixels, and only then is the atlas emptied. The old texture is kept, as the list still
    // points to it.
    flush(atlasTexture.get());
    End();
    retiredTextures.push_back(std::exchange(atlasTexture, makeAtlasTexture()));
    atlas.StartAfresh();
    return atlas.Find(font, character, size, phase);
}

} // namespace engine::ui
