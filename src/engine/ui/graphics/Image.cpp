#include "engine/ui/graphics/Image.h"

#include "engine/ui/paint/Painter.h"

namespace engine::ui {
namespace {

constexpr float ShadowOpacity = 0.3f;
/// Smaller tiles would be thousands of triangles that nobody can tell apart.
constexpr float SmallestTile = 4;

/// The same paint with the part of its picture between two fractions.
Paint partOf(Paint paint, Vector2 from, Vector2 to)
{
    paint.uv =
        Rectangle::Between(paint.uv.Min() + Scale(paint.uv.Size(), from), paint.uv.Min() + Scale(paint.uv.Size(), to));
    return paint;
}

Rectangle centeredIn(const Rectangle& area, Vector2 size)
{
    return Rectangle::Between(area.Center() - size / 2, area.Center() + size / 2);
}

} // namespace

void Image::Describe(Fields<Image>& fields)
{
    fields.Inherit<Graphic>();
    fields.Optional("sprite", &Image::sprite);
    fields.Optional("solid", &Image::solid);
    fields.Optional("mode", &Image::mode);
    fields.Optional("spriteScale", &Image::spriteScale);
    fields.Optional("fill", &Image::fill);
    fields.Optional("fillAmount", &Image::fillAmount);
    fields.Optional("radius", &Image::radius);
    fields.Optional("outline", &Image::outline);
    fields.Optional("shadow", &Image::shadow);
    fields.Optional("shade", &Image::shade);
    fields.Operation("SetFillAmount", &Image::SetFillAmount);
}

Demand Image::Measure(int axis, float)
{
    return {.preferred = naturalSize()[axis]};
}

void Image::Draw(Painter& painter, const Rectangle& area)
{
    if (!sprite && !solid)
        return;
    const Color color = shownColor();
    const Paint paint =
        sprite ? Paint{color, color * shade, sprite->texture.get(), sprite->Uv()} : Paint{color, color * shade};

    painter.Shadow(area, radius, shadow, Color::Black.WithAlpha(ShadowOpacity * color.a));
    if (outline > 0)
        painter.Border(area, radius, outline, color);
    else if (fillAmount < 1)
        drawPart(painter, area, paint);
    else if (naturalSize().x > 0 && naturalSize().y > 0)
        drawSprite(painter, area, paint);
    else
        painter.Box(area, radius, paint);
}

Vector2 Image::naturalSize() const
{
    return sprite ? sprite->Size() * spriteScale : Vector2{};
}

void Image::drawPart(Painter& painter, Rectangle area, Paint paint) const
{
    if (fill == ImageFill::Radial)
        return painter.Sector(area, fillAmount, paint);
    const auto length = fill == ImageFill::Horizontal ? &Rectangle::width : &Rectangle::height;
    area.*length *= fillAmount;
    paint.uv.*length *= fillAmount;
    painter.Box(area, radius, paint);
}

void Image::drawSprite(Painter& painter, const Rectangle& area, Paint paint) const
{
    const Vector2 times{area.width / naturalSize().x, area.height / naturalSize().y};
    switch (mode) {
    case ImageMode::Stretch: break;
    case ImageMode::Fit:
        return painter.Box(centeredIn(area, naturalSize() * std::min(times.x, times.y)), radius, paint);
    case ImageMode::Cover:
        paint.uv = centeredIn(paint.uv, Scale(paint.uv.Size(), times / std::max(times.x, times.y)));
        break;
    case ImageMode::Tiled: return drawTiles(painter, area, paint);
    case ImageMode::Sliced: return drawSlices(painter, area, paint);
    }
    painter.Box(area, radius, paint);
}

void Image::drawTiles(Painter& painter, const Rectangle& area, const Paint& paint) const
{
    const Vector2 tile{std::max(naturalSize().x, SmallestTile), std::max(naturalSize().y, SmallestTile)};
    for (float y = area.y; y < area.Max().y; y += tile.y) {
        for (float x = area.x; x < area.Max().x; x += tile.x) {
            const Rectangle cell = area.Intersection({x, y, tile.x, tile.y});
            painter.Box(cell, 0, partOf(paint, {}, {cell.width / tile.x, cell.height / tile.y}));
        }
    }
}

void Image::drawSlices(Painter& painter, const Rectangle& area, const Paint& paint) const
{
    const Vector2 low = Vector2{sprite->border.left, sprite->border.bottom} * spriteScale;
    const Vector2 high = Vector2{sprite->border.right, sprite->border.top} * spriteScale;
    // Borders that do not fit side by side shrink together.
    const Vector2 both = low + high;
    const float shrink =
        std::min(area.width / std::max(both.x, area.width), area.height / std::max(both.y, area.height));
    const Vector2 perUnit{1 / naturalSize().x, 1 / naturalSize().y};

    using Cuts = std::array<Vector2, 4>;
    const Cuts cuts{area.Min(), area.Min() + low * shrink, area.Max() - high * shrink, area.Max()};
    const Cuts fractions{Vector2{}, Scale(low, perUnit), Vector2{1, 1} - Scale(high, perUnit), Vector2{1, 1}};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto at = [&](const Cuts& of, std::size_t step) {
                return Vector2{of[column + step].x, of[row + step].y};
            };
            painter.Box(Rectangle::Between(at(cuts, 0), at(cuts, 1)), 0,
                        partOf(paint, at(fractions, 0), at(fractions, 1)));
        }
    }
}

void RawImage::Describe(Fields<RawImage>& fields)
{
    fields.Inherit<Graphic>();
    fields.Optional("texture", &RawImage::texture);
    fields.Optional("radius", &RawImage::radius);
}

void RawImage::Draw(Painter& painter, const Rectangle& area)
{
    painter.Box(area, radius, {.top = shownColor(), .texture = texture.get()});
}

} // namespace engine::ui
