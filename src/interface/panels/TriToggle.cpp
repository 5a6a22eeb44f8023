/*
 * Keeps a three-way state together with the one before it, and lets display components follow it.
 * A click calls ActivateNextState, which ends in ForceSetStates; that raises StateChanged, and
 * each enabled TriToggleSwitch then reads the state afresh and updates its image.
 */
#include "interface/panels/TriToggle.h"

using namespace engine;

void TriToggle::Describe(Fields<TriToggle>& fields)
{
    fields.Optional("state", &TriToggle::state);
    fields.Operation("ActivateNextState", &TriToggle::ActivateNextState);
}

void TriToggle::ForceSetStates(TriToggleState newState, TriToggleState newLastState, bool triggerCallback)
{
    // An unchanged state leaves lastState alone as well, so the direction of travel is not lost.
    if (newState == state)
        return;
    state = newState;
    lastState = newLastState;
    if (triggerCallback)
        StateChanged.Raise(newState);
}

void TriToggle::ActivateNextState()
{
    using enum TriToggleState;
    // Starting from Off, the clicks give Pending, On, Pending, Off. In Pending, lastState tells
    // the way: Off leads on to On, anything else back to Off.
    SetState(state != Pending ? Pending : lastState == Off ? On : Off);
}

void TriToggleSwitch::Describe(Fields<TriToggleSwitch>& fields)
{
    fields.Required("image", &TriToggleSwitch::image);
}

Status TriToggleSwitch::Validate() const
{
    if (!FindComponent<TriToggle>())
        return Fail("there is no TriToggle beside it");
    return {};
}

void TriToggleSwitch::OnEnable()
{
    FindComponent<TriToggle>()->StateChanged.Subscribe(this, &TriToggleSwitch::show);
}

void TriToggleSwitch::OnDisable()
{
    // Unlike on enabling, the toggle may be missing by now.
    if (auto* toggle = FindComponent<TriToggle>())
        toggle->StateChanged.Unsubscribe(this);
}

void TriToggleColorSwitch::Describe(Fields<TriToggleColorSwitch>& fields)
{
    fields.Inherit<TriToggleSwitch>();
    fields.Required("offColor", &TriToggleColorSwitch::offColor);
    fields.Required("pendingColor", &TriToggleColorSwitch::pendingColor);
    fields.Required("onColor", &TriToggleColorSwitch::onColor);
}

void TriToggleColorSwitch::OnEnable()
{
    TriToggleSwitch::OnEnable();
    // Catches up with changes that happened while this component was disabled and not subscribed.
    show();
}

void TriToggleSpriteSwitch::Describe(Fields<TriToggleSpriteSwitch>& fields)
{
    fields.Inherit<TriToggleSwitch>();
    fields.Required("offSprite", &TriToggleSpriteSwitch::offSprite);
    fields.Required("pendingSprite", &TriToggleSpriteSwitch::pendingSprite);
    fields.Required("onSprite", &TriToggleSpriteSwitch::onSprite);
}
