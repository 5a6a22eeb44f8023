#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/Rect.h"

namespace engine::ui {

class Painter;

/// Lets the pointer pass through parts of the graphics on its object and below it.
class IHitFilter {
public:
    /// The point is in pixels.
    virtual bool IsHit(Vector2 point) const = 0;

protected:
    ~IHitFilter() = default;
};

/// Something drawn into its object's rectangle: after the parents, and in component order when there are several.
class Graphic : public Component, public IMeasurable {
public:
    static void Describe(Fields<Graphic>& fields);
    Status Validate() const override;

    Rect& GetRect() const { return RectOf(*this); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// A factor on the colour that belongs to the state of a control, so that the colour stays the game's.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    /// Whether the pointer stops here, even where the graphic is transparent.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

    Demand Measure(int, float) override { return {}; }
    virtual void Draw(Painter& painter, const Rectangle& area) = 0;

protected:
    explicit Graphic(bool blocksPointer) : blocksPointer(blocksPointer) {}

    Color shownColor() const { return color * tint; }

private:
    Color color = Color::White;
    Color tint = Color::White;
    bool blocksPointer;
};

} // namespace engine::ui
