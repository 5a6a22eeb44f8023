/*
 * Works out a control's state from flags that the pointer callbacks set, and tells an Animator
 * beside it when that state changes. The state is computed on each request, so a change to a
 * canvas group needs no notification. Buttons and relays turn the same pointer callbacks into
 * events.
 */
#include "engine/ui/controls/Control.h"

#include "engine/animation/Animator.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LayoutTree.h"

namespace engine::ui {

void Control::Describe(Fields<Control>& fields)
{
    fields.Optional("interactable", &Control::interactable);
    fields.Optional("marked", &Control::marked);
    fields.Operation("SetInteractable", &Control::SetInteractable);
}

bool Control::IsOperable() const
{
    if (!interactable || !IsActiveAndEnabled())
        return false;
    // The walk starts at the control's own object, so a group beside it counts as well.
    for (const Transform* at = &GetTransform(); at; at = at->Parent())
        if (const CanvasGroup* group = FindEnabled<CanvasGroup>(*at); group && !group->IsInteractable())
            return false;
    return true;
}

ControlState Control::State() const
{
    if (!IsOperable())
        return ControlState::Disabled;
    // Held comes before hovered: a control stays pressed when the pointer slides off it, until the
    // release.
    if (held)
        return ControlState::Pressed;
    return hovered ? ControlState::Hovered : ControlState::Normal;
}

void Control::OnLateFrame()
{
    // In the order of ControlState, because the loop below compares an index here with the state's
    // number.
    constexpr std::array Triggers{StateTrigger::Normal, StateTrigger::Highlighted, StateTrigger::Pressed,
                                  StateTrigger::Disabled};
    Animator* animator = FindComponent<Animator>();
    if (!animator)
        return;
    const ControlState state = State();
    if (state == animatedState)
        return;
    animatedState = state;
    for (std::size_t i = 0; i < Triggers.size(); ++i)
        if (animator->HasParameter(Triggers[i]))
            animator->SetBool(Triggers[i], i == static_cast<std::size_t>(animatedState));
}

void Button::Describe(Fields<Button>& fields)
{
    fields.Inherit<Control>();
    fields.Optional("onClick", &Button::OnClick);
}

void Button::OnPointerClick(const Pointer&)
{
    if (IsOperable())
        OnClick.Raise();
}

void PointerRelay::Describe(Fields<PointerRelay>& fields)
{
    fields.Optional("onEnter", &PointerRelay::OnEnter);
    fields.Optional("onExit", &PointerRelay::OnExit);
    fields.Optional("onDown", &PointerRelay::OnDown);
    fields.Optional("onUp", &PointerRelay::OnUp);
}

bool PointerRelay::Takes(Gesture gesture) const
{
    const auto isHeard = [](const BindableEvent<>& event) { return event.HasBindings() || event.HasListeners(); };
    return gesture == Gesture::Press && (isHeard(OnDown) || isHeard(OnUp));
}

void PointerRelay::OnPointerEnter()
{
    inside = true;
    OnEnter.Raise();
}

void PointerRelay::OnPointerExit()
{
    if (std::exchange(inside, false))
        OnExit.Raise();
}

void PointerRelay::OnPointerDown(const Pointer&)
{
    const Control* control = FindComponent<Control>();
    // Remembers whether OnDown went out, so that OnUp follows even if the control stops being
    // operable in between.
    held = !control || control->IsOperable();
    if (held)
        OnDown.Raise();
}

void PointerRelay::OnPointerUp(const Pointer&)
{
    if (std::exchange(held, false))
        OnUp.Raise();
}

void PointerRelay::OnDisable()
{
    // The release comes before the exit. Both clear their flag as they test it, so nothing is
    // raised without its counterpart.
    OnPointerUp({});
    OnPointerExit();
}

} // namespace engine::ui
