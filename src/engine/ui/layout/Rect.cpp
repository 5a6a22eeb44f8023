/*
 * Works out size and place on demand, from the anchors or from what a layout gave in their stead.
 * AreaIn yields the rectangle around its pivot, PlacementIn puts that pivot into the parent's
 * plane, and ToScreen chains these placements up to the root. The setters solve the same equations
 * backwards, and also adjust given values so that a change shows before the next layout.
 */
#include "engine/ui/layout/Rect.h"

namespace engine::ui {

void Rect::Describe(Fields<Rect>& fields)
{
    fields.Optional("anchorMin", &Rect::anchorMin);
    fields.Optional("anchorMax", &Rect::anchorMax);
    fields.Optional("pivot", &Rect::pivot);
    fields.Optional("position", &Rect::position);
    fields.Optional("size", &Rect::size);
}

void Rect::SetAnchors(Vector2 min, Vector2 max)
{
    anchorMin = min;
    anchorMax = max;
}

void Rect::SetSize(Vector2 value)
{
    SetWidth(value.x);
    SetHeight(value.y);
}

void Rect::SetLocalPosition(Vector2 value)
{
    // While a corner is given, position has no effect on the place, so the corner moves by the
    // same distance.
    if (givenCorner)
        *givenCorner += value - LocalPosition();
    const Rectangle parent = parentArea();
    // The reverse of PlacementIn. In a parent from -100 to 100 with both anchors at 0, a value of
    // -80 gives a position of 20.
    position = value - parent.Min() - Scale(parent.Size(), anchorMin + Scale(anchorMax - anchorMin, pivot));
}

void Rect::SetScreenPosition(Vector2 pixels)
{
    const Rect* parent = Parent();
    SetLocalPosition(parent ? parent->ToScreen().Undo(pixels) : pixels);
}

Placement Rect::ToScreen() const
{
    const Rect* parent = Parent();
    return parent ? parent->ToScreen() * PlacementIn(parent->Area()) : PlacementIn({});
}

Rect* Rect::Parent() const
{
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->FindComponent<Rect>() : nullptr;
}

Rectangle Rect::AreaIn(Vector2 parentSize) const
{
    // Anchors at 0 and 1 in a parent of 200 with a size of -20 make 180; a centred pivot puts that
    // from -90 to 90.
    const Vector2 anchored = Scale(parentSize, anchorMax - anchorMin) + size;
    const Vector2 actual{givenLength[0].value_or(anchored.x), givenLength[1].value_or(anchored.y)};
    return {-pivot.x * actual.x, -pivot.y * actual.y, actual.x, actual.y};
}

Placement Rect::PlacementIn(const Rectangle& parentArea) const
{
    // Puts the lower left corner of a canvas at pixel (0, 0), ignoring the transform's turn and
    // scale. 960 units at scale 2 with a centred pivot put the pivot at 960 pixels.
    if (screenScale)
        return {-AreaIn({}).Min() * *screenScale, {*screenScale, 0}, {0, *screenScale}};

    const Vector2 fromCorner =
        givenCorner ? *givenCorner - AreaIn(parentArea.Size()).Min()
                    : Scale(parentArea.Size(), anchorMin + Scale(anchorMax - anchorMin, pivot)) + position;
    const Quaternion turn = GetTransform().LocalRotation();
    const Vector3 scale = GetTransform().LocalScale();
    // Only x and y of the turned axes are kept, which flattens a tilt into the plane.
    const Vector3 right = turn * Vector3::Right * scale.x;
    const Vector3 up = turn * Vector3::Up * scale.y;
    return {parentArea.Min() + fromCorner, {right.x, right.y}, {up.x, up.y}};
}

void Rect::FillScreen(Vector2 pixels, float scale)
{
    givenLength = {pixels.x / scale, pixels.y / scale};
    screenScale = scale;
}

void Rect::OnParentChanged()
{
    // Under a parent it is no longer the root of a canvas and is placed like other rectangles.
    if (Parent())
        screenScale.reset();
}

Rectangle Rect::parentArea() const
{
    const Rect* parent = Parent();
    return parent ? parent->Area() : Rectangle{};
}

void Rect::setOffsets(Vector2 min, Vector2 max)
{
    // The size goes first, as the position needs the new one: offsets -10 and 30 with a centred
    // pivot give size 40 and position 10.
    size = max - min;
    position = min + Scale(size, pivot);
}

void Rect::setLength(int axis, float length)
{
    // Only the difference from the anchor box is stored: 180 in a parent of 200 spanned from 0 to
    // 1 becomes -20.
    size[axis] = length - parentArea().Size()[axis] * (anchorMax - anchorMin)[axis];
    if (std::optional<float>& given = givenLength[static_cast<std::size_t>(axis)])
        given = length;
}

Rect& RectOf(const SceneItem& item)
{
    return item.GetObject().FindOrAdd<Rect>();
}

} // namespace engine::ui
