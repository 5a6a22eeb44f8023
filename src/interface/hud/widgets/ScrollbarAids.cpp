/*
 * Several helpers that work a scroll bar, on a common base that finds the bar when the object
 * wakes. Keyboard and wheel add to its value, the fill reads the value each frame to shape its own
 * rectangle, and the switch moves the bar between 0 and 1 as a toggle changes.
 */
#include "interface/hud/widgets/ScrollbarAids.h"

#include "engine/input/Input.h"
#include "interface/hud/Fades.h"

using namespace engine;

void ScrollbarAid::Describe(Fields<ScrollbarAid>& fields)
{
    fields.Optional("scrollbar", &ScrollbarAid::scrollbar);
}

void ScrollbarAid::OnWake()
{
    if (!scrollbar)
        scrollbar = FindInParents<ui::Scrollbar>();
    if (!scrollbar) {
        Log::Warning("{} has no scroll bar", Path());
        // The frame methods below use the bar without a test, so a helper without one must not
        // keep running.
        SetEnabled(false);
    }
}

void ScrollWithKeyboard::Describe(Fields<ScrollWithKeyboard>& fields)
{
    fields.Inherit<ScrollbarAid>();
    fields.Optional("axisName", &ScrollWithKeyboard::axisName);
    fields.Optional("speed", &ScrollWithKeyboard::speed);
    fields.Operation("setAxis", &ScrollWithKeyboard::setAxis);
}

void ScrollWithKeyboard::OnFrame()
{
    // Scaled by the frame time, so that the pace does not depend on the frame rate. An axis at 1
    // with a speed of 1 adds 1 per second.
    scrollbar->SetValue(scrollbar->Value() + Use<Input>().Axis(axisName) * speed * Time::Delta());
}

void ScrollbarFill::Describe(Fields<ScrollbarFill>& fields)
{
    fields.Inherit<ScrollbarAid>();
    fields.Optional("middleBased", &ScrollbarFill::middleBased);
}

void ScrollbarFill::OnFrame()
{
    ui::Rect& fill = ui::RectOf(*this);
    const float height = fill.Parent() ? fill.Parent()->Height() : 0;
    const float value = scrollbar->Value();
    // With a height of 200 and a value of 0.75 the top offset is -50. Based on the middle, the
    // bottom offset is 100, so the fill spans 100 to 150.
    const float top = middleBased ? std::max(value, 0.5f) : value;
    fill.SetOffsetMax({fill.OffsetMax().x, -height * (1 - top)});
    if (middleBased)
        fill.SetOffsetMin({fill.OffsetMin().x, height * std::min(value, 0.5f)});
}

void ScrollbarOnScroll::Describe(Fields<ScrollbarOnScroll>& fields)
{
    fields.Inherit<ScrollbarAid>();
    fields.Optional("scrollSpeed", &ScrollbarOnScroll::scrollSpeed);
}

void ScrollbarOnScroll::OnWheel(Vector2 notches)
{
    if (scrollbar && scrollbar->IsActiveAndEnabled())
        scrollbar->SetValue(scrollbar->Value() + notches.y * scrollSpeed);
}

void ScrollbarSwitch::Describe(Fields<ScrollbarSwitch>& fields)
{
    fields.Inherit<ScrollbarAid>();
    fields.Required("toggle", &ScrollbarSwitch::toggle);
    fields.Operation("setToggleAccordingToValue", &ScrollbarSwitch::setToggleAccordingToValue);
}

void ScrollbarSwitch::OnStart()
{
    // Silently, or the knob on its way would switch the toggle back.
    ui::Scrollbar* bar = scrollbar;
    scrollBarTween = Tween(bar, 1, [bar](float value) { bar->SetValueSilently(value); });
    // Kept after it ends, because each change of the toggle plays this same tween forward or back.
    scrollBarTween.SetEase(Ease::InOutElastic).Keep();
    toggle->OnValueChanged.Subscribe(this, [this](bool on) { PlayTowards(scrollBarTween, on); });
    // The subscription hears only later changes, so the state at the start is applied here.
    PlayTowards(scrollBarTween, toggle->IsOn());
}
