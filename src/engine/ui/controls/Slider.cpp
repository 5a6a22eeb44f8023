/*
 * Turns pointer positions into a value and the value back into anchors for the handle and fill.
 * Each change goes through set, which constrains the value, shows it and only then raises the
 * event. Positions are handled as fractions along the control's direction, and oriented converts
 * them for the axis. The subclasses supply the range, the constraint and the handle's size.
 */
#include "engine/ui/controls/Slider.h"

namespace engine::ui {

void TrackControl::Describe(Fields<TrackControl>& fields)
{
    fields.Inherit<Control>();
    fields.Optional("value", &TrackControl::value);
    fields.Optional("direction", &TrackControl::direction);
    fields.Optional("handle", &TrackControl::handle);
    fields.Optional("onValueChanged", &TrackControl::OnValueChanged);
    fields.Operation("SetValue", &TrackControl::SetValue);
}

Vector2 TrackControl::ScreenPointAt(float fraction) const
{
    const Rectangle area = track().Area();
    Vector2 point = area.Center();
    // The handle's middle travels only what the handle leaves free. On a track of 200 with a share
    // of 0.2, fraction 1 lies 80 from the centre, half a handle short of the end.
    point[Axis()] += (oriented(fraction) - 0.5f) * (1 - handleShare()) * area.Size()[Axis()];
    return track().ToScreen().Apply(point);
}

void TrackControl::OnPointerDown(const Pointer& pointer)
{
    Control::OnPointerDown(pointer);
    const bool onHandle = handle && handle->ScreenBounds().Contains(pointer.position);
    // On the handle, the offset to the pointer is kept so that it doesn't jump; beside it, the
    // handle centres on the pointer at once.
    grip = onHandle ? NormalizedValue() - fractionAt(pointer.position) : 0;
    if (!onHandle)
        OnDrag(pointer);
}

void TrackControl::OnDrag(const Pointer& pointer)
{
    if (IsOperable())
        SetNormalizedValue(fractionAt(pointer.position) + grip);
}

void TrackControl::show()
{
    // At 0.5 with a share of 0.2, the handle spans 0.4 to 0.6.
    const float start = NormalizedValue() * (1 - handleShare());
    if (handle)
        span(*handle, start, start + handleShare());
}

void TrackControl::span(Rect& rect, float from, float to) const
{
    Vector2 min = rect.AnchorMin();
    Vector2 max = rect.AnchorMax();
    // A reversed direction swaps the ends: 0 to 0.3 becomes 1 to 0.7, and is anchored from 0.7 to
    // 1.
    min[Axis()] = std::min(oriented(from), oriented(to));
    max[Axis()] = std::max(oriented(from), oriented(to));
    rect.SetAnchors(min, max);
}

void TrackControl::set(float newValue, bool notify)
{
    if (std::isnan(newValue))
        return;
    const float old = std::exchange(value, constrain(newValue));
    // Shown even if the value is the same, since a new range can move the handle without changing
    // it.
    show();
    if (notify && value != old)
        OnValueChanged.Raise(value);
}

const Rect& TrackControl::track() const
{
    return handle && handle->Parent() ? *handle->Parent() : RectOf(*this);
}

float TrackControl::oriented(float fraction) const
{
    // Its own inverse, so one function serves both ways.
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom ? 1 - fraction : fraction;
}

float TrackControl::fractionAt(Vector2 pixel) const
{
    const Rectangle area = track().Area();
    const float travel = (1 - handleShare()) * area.Size()[Axis()];
    // A handle that fills the track can't travel; the current value is returned, which avoids
    // dividing by zero.
    if (travel <= 0)
        return NormalizedValue();
    return oriented(0.5f + (track().ToScreen().Undo(pixel) - area.Center())[Axis()] / travel);
}

void Slider::Describe(Fields<Slider>& fields)
{
    fields.Inherit<TrackControl>();
    fields.Optional("minValue", &Slider::minValue);
    fields.Optional("maxValue", &Slider::maxValue);
    fields.Optional("wholeNumbers", &Slider::wholeNumbers);
    fields.Optional("fill", &Slider::fill);
}

void Slider::SetRange(float min, float max)
{
    minValue = min;
    maxValue = max;
    // Setting the value again constrains it: 8 in a new range of 0 to 5 becomes 5, and the event
    // is raised.
    SetValue(Value());
}

void Slider::SetWholeNumbers(bool whole)
{
    wholeNumbers = whole;
    SetValue(Value());
}

float Slider::constrain(float wanted) const
{
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4.
    return Clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, minValue, maxValue);
}

void Slider::show()
{
    TrackControl::show();
    if (fill)
        span(*fill, 0, NormalizedValue());
}

void Scrollbar::Describe(Fields<Scrollbar>& fields)
{
    fields.Inherit<TrackControl>();
    fields.Optional("handleSize", &Scrollbar::handleSize);
}

void Scrollbar::SetHandleSize(float share)
{
    handleSize = Clamp01(share);
    show();
}

} // namespace engine::ui
