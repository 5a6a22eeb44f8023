/*
 * Runs the status bar through offering a ride, operating it and leaving it. The registrar's range
 * event shows or withdraws the enter bubble and button. activateStatusBar() takes over the ride
 * and replaces them with the leave bubble, whose button leads to deactivateStatusBar(). That asks
 * about unconfirmed edits where it can, and closeRide() then restores the enter controls.
 */
#include "interface/hud/shell/StatusBarActivation.h"

#include "engine/scene/Search.h"
#include "foundation/localization/Loca.h"
#include "interface/hud/Triggers.h"
#include "interface/hud/shell/IUnconfirmedEdits.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using rides::ActiveRideRegistrar;

namespace {

// Serves both as the time the enter bubble shows and as the delay before the leave bubble shrinks
// to its icon.
constexpr float BubbleSeconds = 3;

} // namespace

void StatusBarActivation::Describe(Fields<StatusBarActivation>& fields)
{
    fields.Required("activatorButton", &StatusBarActivation::activatorButton);
    fields.Required("animatorButton", &StatusBarActivation::animatorButton);
    fields.Required("textTooltip", &StatusBarActivation::textTooltip);
    fields.Required("iconTooltip", &StatusBarActivation::iconTooltip);
    fields.Required("targetButton", &StatusBarActivation::targetButton);
    fields.Required("TabController", &StatusBarActivation::TabController);
    fields.Optional("activationTriggerName", &StatusBarActivation::activationTriggerName);
    fields.Optional("butonActivationTriggerName", &StatusBarActivation::butonActivationTriggerName);
    fields.Optional("deactivationTriggerName", &StatusBarActivation::deactivationTriggerName);
    fields.Operation("activateStatusBar", &StatusBarActivation::activateStatusBar);
}

void StatusBarActivation::OnEnable()
{
    ActiveRideRegistrar::Instance().OnRideInRangeChanged.Subscribe(this, &StatusBarActivation::followRideInRange);
}

void StatusBarActivation::OnDisable()
{
    if (ActiveRideRegistrar* registrar = ActiveRideRegistrar::Existing())
        registrar->OnRideInRangeChanged.Unsubscribe(this);
}

void StatusBarActivation::followRideInRange()
{
    if (!ActiveRideRegistrar::Instance().NextRideInRange())
        return noRideInRange();
    textTooltip->ShowTooltip(*targetButton, Loca::Get("enter_ride", true), BubbleSeconds);
    SwapTriggers(animatorButton, deactivationTriggerName, activationTriggerName);
    activatorButton->SetInteractable(true);
}

void StatusBarActivation::noRideInRange()
{
    textTooltip->ForceCloseTooltip(false);
    setTargetUsable(false);
    activatorButton->SetInteractable(false);
    SwapTriggers(animatorButton, activationTriggerName, deactivationTriggerName);
}

void StatusBarActivation::activateStatusBar()
{
    state = true;
    ActiveRideRegistrar::Instance().ActivateRideInRange();
    if (ui::Button* leave = leaveButton()) {
        // Removing the earlier subscription first keeps a single handler here, so one click does
        // not start leaving twice.
        leave->OnClick.Unsubscribe(this);
        leave->OnClick.Subscribe(this, [this] { deactivateStatusBar(); });
    }

    SwapTriggers(animatorButton, activationTriggerName, butonActivationTriggerName);
    // A shrink trigger still waiting from an earlier ride would fold the new bubble before its
    // text could be read.
    if (Animator* bubble = leaveBubble())
        bubble->ResetTrigger("ShowIconOnly");
    activatorButton->GetObject().SetActive(false);
    // The enter bubble skips its closing animation because the leave bubble appears at the same
    // target right away.
    textTooltip->ForceCloseTooltip(true);
    iconTooltip->ShowTooltip(*targetButton, Loca::Get("leave_ride", true), ITooltipHandler::UntilClosed);
    setTargetUsable(true);

    // The delay counts from the latest entry; a timer from an earlier one would shrink this bubble
    // too soon.
    shrinking.Stop();
    shrinking = CallAfter(BubbleSeconds, [this] { SwapTriggers(leaveBubble(), "CloseTooltip", "ShowIconOnly"); });
}

void StatusBarActivation::deactivateStatusBar(const std::optional<std::string>& warningMessage,
                                              std::function<void()> discardCallback)
{
    // The operator may answer much later, when this component could be gone. The reference is
    // therefore checked before closing the ride, while the callback runs in either case, after the
    // ride has been closed.
    const auto leave = [self = Ref(this), discardCallback = std::move(discardCallback)] {
        if (self)
            self->closeRide();
        if (discardCallback)
            discardCallback();
    };

    // Inactive objects are searched too, so edits are asked about even when the object that holds
    // them is switched off. From here on leaving is up to DiscardThen(), which may never run it.
    if (auto* edits = FindLoaded<IUnconfirmedEdits>(Include::Inactive))
        return edits->DiscardThen(warningMessage.value_or(Loca::Get("leave_ride_warning", true)), leave);
    if (noEditQueue.First())
        Log::Warning("{} finds no queue of edits to ask before leaving", Path());
    leave();
}

void StatusBarActivation::closeRide()
{
    ActiveRideRegistrar::Instance().SetActiveRide(nullptr);
    // Leaving within the three seconds would otherwise let the timer set its trigger on a bubble
    // that is already closing.
    shrinking.Stop();
    iconTooltip->ForceCloseTooltip(false);
    // This drops listeners that others have added to the button too. activateStatusBar()
    // subscribes its own again on the next entry.
    if (ui::Button* leave = leaveButton())
        leave->OnClick.RemoveAllListeners();
    TabController->CloseTabs();
    animatorButton->SetTrigger(activationTriggerName);
    activatorButton->GetObject().SetActive(true);
    setTargetUsable(false);
    state = false;
}

void StatusBarActivation::setTargetUsable(bool usable)
{
    // The target may be a plain rectangle without a button, and then there is nothing to switch.
    if (auto* button = targetButton->FindComponent<ui::Button>())
        button->SetInteractable(usable);
}
