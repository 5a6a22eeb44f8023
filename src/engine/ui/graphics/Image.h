#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine::ui {

struct Paint;

/// How a sprite meets its rectangle.
enum class ImageMode {
    Stretch,
    /// Keeps its shape, and shows whole.
    Fit,
    /// Keeps its shape, and is cropped.
    Cover,
    /// Repeats at its own size.
    Tiled,
    /// The sprite's border keeps its thickness while the middle stretches.
    Sliced,
};

/// How an image shows a part of itself: from the left, from the bottom, or clockwise from the top.
enum class ImageFill { Horizontal, Vertical, Radial };

/// A sprite in the graphic's colour or, without one, a plain panel. Both may have rounded corners.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);
    Image() : Graphic(true) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    /// From 0 to 1. A part is always cut from the stretched picture.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    Demand Measure(int axis, float width) override;
    void Draw(Painter& painter, const Rectangle& area) override;

private:
    Vector2 naturalSize() const;
    void drawPart(Painter& painter, Rectangle area, Paint paint) const;
    void drawSprite(Painter& painter, const Rectangle& area, Paint paint) const;
    void drawTiles(Painter& painter, const Rectangle& area, const Paint& paint) const;
    void drawSlices(Painter& painter, const Rectangle& area, const Paint& paint) const;

    std::shared_ptr<Sprite> sprite;
    /// False draws nothing while there is no sprite.
    bool solid = true;
    ImageMode mode = ImageMode::Stretch;
    /// Units to a pixel of the sprite, for tiles, borders and the preferred size.
    float spriteScale = 1;
    ImageFill fill = ImageFill::Horizontal;
    float fillAmount = 1;
    float radius = 0;
    /// Above 0, only a line of this width is drawn along the edge.
    float outline = 0;
    /// How far a soft shadow reaches.
    float shadow = 0;
    /// A factor on the colour at the lower edge, for a gradient.
    Color shade = Color::White;
};

/// A texture that the game makes, stretched over the rectangle; a plain panel while there is none.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);
    RawImage() : Graphic(true) {}

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }

    void Draw(Painter& painter, const Rectangle& area) override;

private:
    std::shared_ptr<Texture> texture;
    float radius = 0;
};

} // namespace engine::ui
