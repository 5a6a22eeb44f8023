/*
 * Follows the registrar's active ride and sets the open or close trigger on the controls' animator
 * to match. Separately, it polls the keyboard each frame for the shortcut that flips the display's
 * alpha.
 */
#include "interface/hud/shell/RideUIActivator.h"

#include "engine/input/Input.h"
#include "interface/hud/Triggers.h"
#include "interface/hud/tabs/TabController.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using rides::ActiveRideRegistrar;

void RideUIActivator::Describe(Fields<RideUIActivator>& fields)
{
    fields.Required("ControllGroupGui", &RideUIActivator::ControllGroupGui);
    fields.Required("canvasGroup", &RideUIActivator::canvasGroup);
    fields.Optional("nameOfOpenTrigger", &RideUIActivator::nameOfOpenTrigger);
    fields.Optional("nameOfCLoseTrigger", &RideUIActivator::nameOfCLoseTrigger);
}

void RideUIActivator::OnEnable()
{
    ActiveRideRegistrar::Instance().OnActiveRideChanged.Subscribe(this, &RideUIActivator::followActiveRide);
    // A ride may have become active or been left while this component was not subscribed, so the
    // present state is applied at once.
    followActiveRide();
}

void RideUIActivator::OnDisable()
{
    if (ActiveRideRegistrar* registrar = ActiveRideRegistrar::Existing())
        registrar->OnActiveRideChanged.Unsubscribe(this);
}

void RideUIActivator::followActiveRide()
{
    const bool operating = ActiveRideRegistrar::Instance().ActiveRide() != nullptr;
    // Tabs are closed only when no ride is active; a change to another ride leaves them as they
    // are.
    if (auto* tabs = ControllGroupGui->FindComponent<TabController>(); tabs && !operating)
        tabs->CloseTabs();
    ChooseTrigger(ControllGroupGui->FindComponent<Animator>(), operating, nameOfOpenTrigger, nameOfCLoseTrigger);
}

void RideUIActivator::OnFrame()
{
    const Input& input = Use<Input>();
    // Acting on the release flips once however long K is held. Alpha 1 becomes 0 and 0 becomes 1,
    // but 0.3 would become 0.7.
    if (input.Button(Key::K).released && input.Button(Key::LeftControl).held)
        canvasGroup->SetAlpha(1 - canvasGroup->Alpha());
}
