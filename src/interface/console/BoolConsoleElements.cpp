/*
 * Turns button presses on the desk into on/off commands for one ride element and keeps the lamp in
 * step. A press ends in SetIsOn(), which checks the desk, stores the state, sends the command and
 * repaints. State also flows back: the on/off unit reads its element's target each late frame, and
 * the restraint unit listens to the ride's security manager. Both feed what they learn through the
 * same SetIsOn().
 */
#include "interface/console/BoolConsoleElements.h"

#include "ride/commands/ValueCommands.h"
#include "ride/commands/WholeRideCommands.h"
#include "ride/registry/Ride.h"

namespace VLM::Games::KLT::ControlConsole {

void AbstractConsoleBoolElement::Describe(engine::Fields<AbstractConsoleBoolElement>& fields)
{
    fields.Required("onButton", &AbstractConsoleBoolElement::onButton);
    fields.Required("offButton", &AbstractConsoleBoolElement::offButton);
}

void AbstractConsoleBoolElement::Initialize(rides::IRideElementGUISpec& spec, rides::ICommandExecuter& executer)
{
    AbstractConsoleElement::Initialize(spec, executer);
    // Subscribed before onInitialize(), because the restraint unit may destroy either button
    // there.
    onButton->ButtonPressEnded.Subscribe(this, &AbstractConsoleBoolElement::OnButtonPressed);
    offButton->ButtonPressEnded.Subscribe(this, &AbstractConsoleBoolElement::OffButtonPressed);
    onInitialize();
}

void BoolConsoleElement::SetIsOn(bool on)
{
    // With the desk off, a request for on turns into off. That is how MainStateChanged() switches
    // the unit off by passing its own state back in.
    on = on && controlsOn();
    // The state is stored before the command and the repaint, as updateRepresentation() reads
    // IsOn(). A request for the state already held sends nothing, which keeps the repeated calls
    // from OnLateFrame() quiet.
    if (!GuiSpec || std::exchange(_isOn, on) == on)
        return;
    execute<rides::SetBoolValueCommand>(GuiSpec->Id(), on);
    updateRepresentation();
}

void BoolConsoleElement::OffButtonPressed()
{
    // With BoolButtonsInversed set, the off button asks for on and the on button for off.
    SetIsOn(GuiSpec && GuiSpec->PanelSpec().BoolButtonsInversed);
}

void BoolConsoleElement::OnButtonPressed()
{
    SetIsOn(GuiSpec && !GuiSpec->PanelSpec().BoolButtonsInversed);
}

void OnOffBoolConsoleElement::Describe(engine::Fields<OnOffBoolConsoleElement>& fields)
{
    fields.Inherit<BoolConsoleElement>();
    fields.Required("onGlow", &OnOffBoolConsoleElement::onGlow);
}

void OnOffBoolConsoleElement::onInitialize()
{
    element = findRideElement();
}

void OnOffBoolConsoleElement::updateRepresentation()
{
    onGlow->SetGlowState(IsOn());
    // An element that works in the physics step shows its old target until that step has run;
    // OnPhysicsStep() then ends the wait.
    awaitsPhysicsStep = element && element->InFixedUpdate();
}

void OnOffBoolConsoleElement::OnLateFrame()
{
    // Not before the element has read its input again: its old target would undo every press.
    if (element && !awaitsPhysicsStep)
        SetIsOn(element->TargetRelativeValue() > 0);
}

void RestraintConsoleElement::Describe(engine::Fields<RestraintConsoleElement>& fields)
{
    fields.Inherit<BoolConsoleElement>();
    fields.Required("hornButton", &RestraintConsoleElement::hornButton);
    fields.Required("onGlow", &RestraintConsoleElement::onGlow);
}

void RestraintConsoleElement::MainStateChanged(bool on)
{
    BoolConsoleElement::MainStateChanged(on);
    // The base call can only switch the unit off. This one takes up the manager's state when the
    // desk comes on, so restraints secured in the meantime show as on.
    followManager();
}

void RestraintConsoleElement::onInitialize()
{
    fitHorn();
    if (const rides::Ride* ride = rides::Ride::AssociatedRide(*this))
        securityManager = ride->FindInChildren<rides::IRideSecurityManager>();
    if (!securityManager)
        return engine::Log::Warning("{} cannot follow the restraints: its ride has no security manager", Path());
    securityManager->MechanismClosing.Subscribe(this, &RestraintConsoleElement::followManager);
    securityManager->MechanismOpened.Subscribe(this, &RestraintConsoleElement::followManager);
}

void RestraintConsoleElement::OnDisable()
{
    if (!securityManager)
        return;
    securityManager->MechanismClosing.Unsubscribe(this);
    securityManager->MechanismOpened.Unsubscribe(this);
}

void RestraintConsoleElement::fitHorn()
{
    const rides::Ride* ride = rides::Ride::WithId(rideId);
    const auto* automatics = ride ? ride->FindInChildren<rides::IRideSecurityAutomaticInformation>() : nullptr;
    const bool replacesOn = automatics && automatics->HasRideSecureAutomatic();
    const bool replacesOff = automatics && automatics->HasStandstillSecureAutomatic();
    // Without either automatic the unit keeps both buttons and has no use for the horn.
    if (!replacesOn && !replacesOff)
        return engine::Destroy(hornButton->GetObject());

    if (replacesOff)
        engine::Destroy(offButton->GetObject());
    if (replacesOn) // Its object stays, as the lamp.
        engine::Destroy(onButton);
    hornButton->ButtonPressStarted.Subscribe(this, [this] { execute<rides::HornCommand>(rideId, false); });
    hornButton->ButtonPressEnded.Subscribe(this, [this] {
        execute<rides::HornCommand>(rideId, true);
        execute<rides::ActivateSecurityAutomaticCommand>(rideId, rides::AutomaticStatus::Ride);
    });
}

void RestraintConsoleElement::followManager()
{
    if (securityManager)
        SetIsOn(securityManager->IsRideSecure());
}

} // namespace VLM::Games::KLT::ControlConsole
