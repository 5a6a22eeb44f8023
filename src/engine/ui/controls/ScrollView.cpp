/*
 * Scrolls by changing the content's anchored position, with every movement passing through moveBy,
 * which holds it within range. Drags and the wheel hand it distances, while moveTo turns a
 * position from 0 to 1 into one. The late frame measures the speed of a drag or lets a fling
 * coast, and then updates the bars. Bars report back through moveTo, so they are updated silently.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/canvas/Canvases.h"

namespace engine::ui {
namespace {

/// Content that is longer than its viewport by less than this counts as fitting.
constexpr float Slack = 0.5f;
/// The times in which a fling loses, and a drag's speed is taken up by, nearly two thirds.
constexpr float CoastSeconds = 0.35f;
constexpr float FollowSeconds = 0.05f;
constexpr float RestingSpeed = 5;
constexpr float SmallestHandle = 0.12f;

} // namespace

void ScrollView::Describe(Fields<ScrollView>& fields)
{
    fields.Required("content", &ScrollView::content);
    fields.Optional("horizontal", &ScrollView::horizontal);
    fields.Optional("vertical", &ScrollView::vertical);
    fields.Optional("horizontalBar", &ScrollView::horizontalBar);
    fields.Optional("verticalBar", &ScrollView::verticalBar);
    fields.Optional("wheelStep", &ScrollView::wheelStep);
}

Status ScrollView::Validate() const
{
    if (!content->Parent())
        return Fail("the content of a scroll view needs a parent with a Rect");
    return {};
}

void ScrollView::SetNormalizedPosition(Vector2 position)
{
    SetHorizontalPosition(position.x);
    // No second layout is needed, as the line above has just done one.
    moveTo(1, position.y);
}

void ScrollView::SetHorizontalPosition(float position)
{
    UpdateLayout();
    moveTo(0, position);
}

void ScrollView::SetVerticalPosition(float position)
{
    UpdateLayout();
    moveTo(1, position);
}

void ScrollView::BringIntoView(const Rect& part)
{
    UpdateLayout();
    const Rectangle window = Viewport().ScreenBounds();
    const Rectangle wanted = part.ScreenBounds();
    const Vector2 low = window.Min() - wanted.Min();
    const Vector2 high = window.Max() - wanted.Max();
    // Low would join the lower left corners, high the upper right ones. For a window from 0 to 100
    // and a part from 120 to 140, low is -120 and high -40, so x moves by -40. When the part is
    // too large the two conflict, and the outer call decides: left for x, top for y.
    const Vector2 pixels{std::max(low.x, std::min(high.x, 0.0f)), std::min(high.y, std::max(low.y, 0.0f))};
    velocity = {};
    if (window.Size().y > 0)
        moveBy(pixels * (Viewport().Height() / window.Size().y));
}

bool ScrollView::Takes(Gesture gesture) const
{
    // A press is claimed only while the content coasts, to stop it.
    if (gesture == Gesture::Press)
        return velocity != Vector2{};
    return (scrolls(0) && excess(0) > Slack) || (scrolls(1) && excess(1) > Slack);
}

void ScrollView::OnDragBegin(const Pointer& pointer)
{
    dragging = true;
    velocity = {};
    // Starts from where the press was, so the way covered before the drag began is made up by the
    // first OnDrag.
    grip = Viewport().ToScreen().Undo(pointer.pressPosition);
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    const Vector2 point = Viewport().ToScreen().Undo(pointer.position);
    dragged = point - std::exchange(grip, point);
    moveBy(dragged);
}

void ScrollView::OnWheel(Vector2 notches)
{
    velocity = {};
    // Without vertical scrolling an ordinary wheel works sideways: one notch down (y = -1) moves
    // the content 56 units left at the default step.
    moveBy((vertical ? -notches : Vector2{notches.y - notches.x, 0}) * wheelStep);
}

void ScrollView::OnWake()
{
    if (horizontalBar)
        horizontalBar->OnValueChanged.Subscribe(this, [this](float value) { moveTo(0, value); });
    if (verticalBar)
        verticalBar->OnValueChanged.Subscribe(this, [this](float value) { moveTo(1, value); });
}

void ScrollView::OnLateFrame()
{
    if (!content)
        return;
    const float seconds = Time::RealDelta();
    if (dragging && seconds > 0) {
        // OnDrag has already moved the content; this only measures speed. Emptying dragged makes a
        // frame without movement count as speed 0, so holding still before letting go leaves
        // little fling.
        velocity = Lerp(std::exchange(dragged, {}) / seconds, velocity, std::exp(-seconds / FollowSeconds));
    } else {
        // Decay alone would never reach zero, and Takes would go on claiming presses.
        velocity = velocity.Length() < RestingSpeed ? Vector2{} : velocity * std::exp(-seconds / CoastSeconds);
        // Also runs at zero velocity, which brings the content back into range after a change of
        // size.
        moveBy(velocity * seconds);
    }
    showBar(horizontalBar, 0);
    showBar(verticalBar, 1);
}

void ScrollView::OnDisable()
{
    dragging = false;
    velocity = {};
}

Rectangle ScrollView::contentBounds() const
{
    return content->PlacementIn(Viewport().Area()).Enclose(content->Area());
}

float ScrollView::excess(int axis) const
{
    return (contentBounds().Size() - Viewport().Size())[axis];
}

float ScrollView::positionAlong(int axis) const
{
    if (excess(axis) <= Slack)
        return content->Pivot()[axis];
    return Clamp01((Viewport().Area().Min() - contentBounds().Min())[axis] / excess(axis));
}

void ScrollView::moveTo(int axis, float position)
{
    if (!scrolls(axis) || std::isnan(position))
        return;
    Vector2 distance;
    // The way scrolled so far minus the way wanted. With an excess of 200 and 50 scrolled,
    // position 1 gives -150: the content moves down to show its top.
    distance[axis] = (Viewport().Area().Min() - contentBounds().Min())[axis] - Clamp01(position) * excess(axis);
    velocity[axis] = 0;
    moveBy(distance);
}

void ScrollView::moveBy(Vector2 distance)
{
    for (const int axis : {0, 1}) {
        if (!scrolls(axis)) {
            distance[axis] = velocity[axis] = 0;
            continue;
        }
        const float hidden = excess(axis);
        const float scrolled = (Viewport().Area().Min() - contentBounds().Min())[axis];
        const float wanted = scrolled - distance[axis];
        // Content that fits has a negative excess, which the pivot divides: at -40, pivot 1 puts
        // the whole gap of 40 below it, pivot 0 above.
        const float allowed = hidden > 0 ? Clamp(wanted, 0, hidden) : hidden * content->Pivot()[axis];
        if (allowed != wanted) {
            distance[axis] = scrolled - allowed;
            // Stops a fling at the edge, on this axis alone.
            velocity[axis] = 0;
        }
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + distance);
}

void ScrollView::showBar(Scrollbar* bar, int axis)
{
    if (!bar)
        return;
    const bool needed = excess(axis) > Slack;
    bar->GetObject().SetActive(needed);
    if (!needed)
        return;
    // A viewport of 100 over content of 400 gives 0.25; very long content still leaves a handle
    // that can be grabbed.
    bar->SetHandleSize(std::max(SmallestHandle, Viewport().Size()[axis] / contentBounds().Size()[axis]));
    // Raising the event would call moveTo, which clears the velocity and would end a fling.
    bar->SetValueSilently(positionAlong(axis));
}

} // namespace engine::ui
