/*
 * Lets toggles drive a folding panel, a whole list of toggles or a rotation. The panel has one
 * scale tween, made at the start and kept, and setPanelVisibility only chooses the direction in
 * which it plays. Opening an area also shuts the others it lists, and shutting one clears the flag
 * on its button's animator.
 */
#include "interface/hud/widgets/ToggleAids.h"

#include "engine/animation/Animator.h"
#include "engine/ui/controls/ScrollView.h"
#include "interface/hud/Fades.h"

using namespace engine;

void ToggleAreaButton::Describe(Fields<ToggleAreaButton>& fields)
{
    fields.Required("button", &ToggleAreaButton::button);
    fields.Required("panelToOpen", &ToggleAreaButton::panelToOpen);
    fields.Optional("openedScale", &ToggleAreaButton::openedScale);
    fields.Optional("closedScale", &ToggleAreaButton::closedScale);
    fields.Optional("easeType", &ToggleAreaButton::easeType);
    fields.Optional("instantCloseOnStart", &ToggleAreaButton::instantCloseOnStart);
    fields.Optional("otherAreasToCloseOnOpen", &ToggleAreaButton::otherAreasToCloseOnOpen);
    fields.Operation("setPanelVisibility", &ToggleAreaButton::setPanelVisibility);
}

void ToggleAreaButton::OnStart()
{
    button->OnValueChanged.Subscribe(this, [this](bool on) {
        setActivated(on);
        setPanelVisibility(on);
    });

    Transform& panel = panelToOpen->GetTransform();
    if (openedScale == Vector3{})
        openedScale = panel.LocalScale();
    // Set before the tween is made, so that the panel stands at its opened scale when folding
    // begins.
    panel.SetLocalScale(openedScale);
    tween = TweenScale(panel, closedScale, 0.5f).SetEase(easeType).Keep();
    // Held back, or the panel would begin to close without being asked.
    tween.Pause();
    if (instantCloseOnStart) {
        // This call also clears the animator's flag and disables the scroll views. Completing the
        // tween then skips the half second of folding.
        setPanelVisibility(false);
        tween.Complete();
    }
}

void ToggleAreaButton::setPanelVisibility(bool open)
{
    if (!tween.IsAlive())
        return;
    if (open) {
        // The others are only ever told to close, and closing does not pass through this loop, so
        // two areas that list each other cannot call back and forth forever.
        for (ToggleAreaButton* other : otherAreasToCloseOnOpen)
            if (other)
                other->setPanelVisibility(false);
    } else {
        setActivated(false);
    }
    PlayTowards(tween, !open);
    // Scroll views below this object work only while the area is open. Inactive ones are included,
    // so that they are in the right state when they appear.
    for (ui::ScrollView* view : FindAllInChildren<ui::ScrollView>(Include::Inactive))
        view->SetEnabled(open);
}

void ToggleAreaButton::setActivated(bool on)
{
    if (Animator* buttonAnimator = button ? button->FindComponent<Animator>() : nullptr)
        buttonAnimator->SetBool("Activated", on);
}

void SetAllNoneInToggleGroup::Describe(Fields<SetAllNoneInToggleGroup>& fields)
{
    fields.Optional("toggles", &SetAllNoneInToggleGroup::toggles);
    fields.Operation("SetAll", &SetAllNoneInToggleGroup::SetAll);
    fields.Operation("SetNone", &SetAllNoneInToggleGroup::SetNone);
}

void SetAllNoneInToggleGroup::set(bool on)
{
    // Goes through a copy, since a toggle's listener may replace the list by SetToggleGroup.
    for (ui::Toggle* toggle : Refs<ui::Toggle>(toggles))
        if (toggle)
            toggle->SetOn(on);
}

void RotateWhenToggleOn::Describe(Fields<RotateWhenToggleOn>& fields)
{
    fields.Required("toggle", &RotateWhenToggleOn::toggle);
    fields.Optional("speed", &RotateWhenToggleOn::speed);
}

void RotateWhenToggleOn::OnFrame()
{
    if (toggle && toggle->IsOn())
        GetTransform().Rotate(Vector3{0, 0, -speed * Time::Delta()});
}
