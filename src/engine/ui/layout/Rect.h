#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/paint/Placement.h"

#include <optional>

namespace engine::ui {

/// Where an object of the interface lies in its parent, in the units of its canvas with y upwards. It stands in for
/// the transform's position; the transform's local scale and its turn about z apply, around the pivot.
///
/// The anchors are two points of the parent, as fractions of its size. The rectangle is as large as the box between
/// them plus `size`, and its pivot lies at `position` from the same fraction of that box. Under a layout group,
/// anchors and position rest, and `size` is the size asked for. What layouts decide is as of the last UpdateLayout.
class Rect : public Component {
public:
    static void Describe(Fields<Rect>& fields);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 fraction) { pivot = fraction; }

    /// The fields `position` and `size`.
    Vector2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vector2 value) { position = value; }

    /// From the lower left anchor to the lower left corner, and likewise at the upper right. Each moves one corner.
    Vector2 OffsetMin() const { return position - Scale(size, pivot); }
    Vector2 OffsetMax() const { return OffsetMin() + size; }
    void SetOffsetMin(Vector2 offset) { setOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { setOffsets(OffsetMin(), offset); }

    /// The size that it has, whatever decides it.
    Vector2 Size() const { return AreaIn(parentArea().Size()).Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vector2 value);
    void SetWidth(float width) { setLength(0, width); }
    void SetHeight(float height) { setLength(1, height); }
    /// The rectangle in its own plane, whose origin is the pivot.
    Rectangle Area() const { return AreaIn(parentArea().Size()); }

    /// Of the pivot, from the parent's pivot.
    Vector2 LocalPosition() const { return PlacementIn(parentArea()).origin; }
    void SetLocalPosition(Vector2 value);

    /// Of the pivot, in pixels.
    Vector2 ScreenPosition() const { return ToScreen().origin; }
    void SetScreenPosition(Vector2 pixels);
    /// From the own plane to pixels.
    Placement ToScreen() const;
    Rectangle ScreenBounds() const { return ToScreen().Enclose(Area()); }

    Rect* Parent() const;

    /// For walks down the tree, which know the parent's area already.
    Rectangle AreaIn(Vector2 parentSize) const;
    Placement PlacementIn(const Rectangle& parentArea) const;
    /// Makes it the root of a canvas: it fills a screen of so many pixels, with `scale` pixels to a unit.
    void FillScreen(Vector2 pixels, float scale);

protected:
    void OnParentChanged() override;

private:
    friend class LayoutTree;

    Rectangle parentArea() const;
    void setOffsets(Vector2 min, Vector2 max);
    void setLength(int axis, float length);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size;

    /// What a layout decided; the corner is measured from the parent's lower left.
    std::array<std::optional<float>, 2> givenLength;
    std::optional<Vector2> givenCorner;
    std::optional<float> screenScale;
};

/// The rectangle on the item's object, which gets one if it has none.
Rect& RectOf(const SceneItem& item);

} // namespace engine::ui
