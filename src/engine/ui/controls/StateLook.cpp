/*
 * Eases a graphic's tint or a rectangle's position towards what the state of a control, found
 * through the parents, calls for. Each late frame the base class works out the share of the
 * remaining gap to close and passes it to approach, which the colour and offset variants
 * implement. Goals are worked out afresh each time, so a change of state midway simply redirects
 * the movement.
 */
#include "engine/ui/controls/StateLook.h"

#include "engine/ui/canvas/Graphic.h"

namespace engine::ui {
namespace {

/// The time in which nearly two thirds of a change are made.
constexpr float EaseSeconds = 0.04f;

} // namespace

void StateLook::OnLateFrame()
{
    // The first time a control is found the step is 1, so the look starts in place without easing.
    // Afterwards it depends on the time passed: 0.04 seconds close about 63% of the gap.
    if (const Control* control = FindInParents<Control>())
        approach(*control, std::exchange(settled, true) ? 1 - std::exp(-Time::RealDelta() / EaseSeconds) : 1);
}

void StateColors::Describe(Fields<StateColors>& fields)
{
    fields.Optional("normal", &StateColors::normal);
    fields.Optional("hovered", &StateColors::hovered);
    fields.Optional("pressed", &StateColors::pressed);
    fields.Optional("lit", &StateColors::lit);
    fields.Optional("litHovered", &StateColors::litHovered);
    fields.Optional("litPressed", &StateColors::litPressed);
    fields.Optional("disabled", &StateColors::disabled);
}

void StateColors::approach(const Control& control, float step)
{
    Graphic* graphic = FindComponent<Graphic>();
    if (!graphic)
        return;
    const Color goal = colorOf(control);
    const Color gap = goal - graphic->Tint();
    // Easing only ever closes part of the gap, so the last bit, under 1/255 in every channel, is
    // jumped.
    const bool arrived = std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < 1.0f / 255;
    graphic->SetTint(arrived ? goal : Lerp(graphic->Tint(), goal, step));
}

Color StateColors::colorOf(const Control& control) const
{
    // Without a lit colour, a control that is lit uses the ordinary set.
    const bool isLit = lit && control.IsLit();
    const Color atRest = isLit ? *lit : normal;
    const Color underPointer = (isLit ? litHovered : hovered).value_or(atRest);
    switch (control.State()) {
    case ControlState::Hovered: return underPointer;
    // A missing pressed colour falls back to the hovered one, and that to the colour at rest.
    case ControlState::Pressed: return (isLit ? litPressed : pressed).value_or(underPointer);
    // Multiplied, so that lit and unlit can still differ while disabled.
    case ControlState::Disabled: return atRest * disabled;
    case ControlState::Normal: break;
    }
    return atRest;
}

void StateOffset::Describe(Fields<StateOffset>& fields)
{
    fields.Optional("normal", &StateOffset::normal);
    fields.Optional("lit", &StateOffset::lit);
}

void StateOffset::approach(const Control& control, float step)
{
    Rect& rect = RectOf(*this);
    const Vector2 goal = control.IsLit() ? lit : normal;
    const bool arrived = Distance(rect.AnchoredPosition(), goal) < 0.01f;
    rect.SetAnchoredPosition(arrived ? goal : Lerp(rect.AnchoredPosition(), goal, step));
}

} // namespace engine::ui
