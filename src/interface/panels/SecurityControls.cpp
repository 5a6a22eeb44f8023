/*
 * Couples one TriToggle to the active ride's security manager in both directions. RideChanged
 * builds the toggle and subscribes; from then on the mirror methods carry the manager's events to
 * the toggle, and drive turns the toggle's states into commands. Because a mirrored state comes
 * back through drive, the forcing commands first ask whether the wanted state is already reached.
 * A refused opening shows its constraint and puts the toggle back to closed.
 */
#include "interface/panels/SecurityControls.h"

#include "ride/security/RideSecurityManager.h"

using namespace engine;
using namespace rides;

Status AbstractSecurityControls::Validate() const
{
    // RideChanged uses the toggle of the copy without a test, so the template must bring one.
    if (!toggleTemplate->FindInChildren<TriToggle>())
        return Fail("the template has no TriToggle");
    return {};
}

void AbstractSecurityControls::RideChanged(Ride& newActiveRide, Ride* oldRide)
{
    RideBasedTabGenerator::RideChanged(newActiveRide, oldRide);
    // The earlier manager has to be let go before the reference moves on, or its events would
    // still set the new ride's toggle.
    if (securityManager) {
        securityManager->MechanismOpened.Unsubscribe(this);
        securityManager->MechanismClosing.Unsubscribe(this);
        securityManager->AutomaticStatusChanged.Unsubscribe(this);
    }
    securityManager = newActiveRide.FindInChildren<RideSecurityManager>();
    if (!securityManager)
        return;

    const Object& control = createControl(*toggleTemplate);
    label(control);
    securityToggle = control.FindInChildren<TriToggle>();
    // Mirrored before drive is subscribed, so that the starting state sends the new ride no
    // command. Only one of the two calls has an effect: the first while the automatic is off, the
    // second while it is not.
    mirrorMechanism();
    mirrorAutomatic();

    securityToggle->StateChanged.Subscribe(this, &AbstractSecurityControls::drive);
    securityManager->MechanismClosing.Subscribe(this, &AbstractSecurityControls::mirrorMechanism);
    securityManager->MechanismOpened.Subscribe(this, &AbstractSecurityControls::mirrorMechanism);
    securityManager->AutomaticStatusChanged.Subscribe(this, &AbstractSecurityControls::mirrorAutomatic);
}

void AbstractSecurityControls::mirrorMechanism()
{
    if (!securityToggle || securityManager->AutomaticStatus() != AutomaticStatus::Off)
        return;
    // Restraints that are still opening count as open already, and those still closing as closed.
    const bool open = securityManager->IsStandstillSecure() || securityManager->IsOpening();
    securityToggle->SetState(open ? TriToggleState::Off : TriToggleState::On);
}

void AbstractSecurityControls::mirrorAutomatic()
{
    if (securityToggle && securityManager->AutomaticStatus() != AutomaticStatus::Off)
        securityToggle->SetState(TriToggleState::Pending);
}

void AbstractSecurityControls::drive(TriToggleState state)
{
    if (!securityManager)
        return;
    if (state == TriToggleState::On) {
        if (!securityManager->IsRideSecure())
            securityManager->ForceRideSecure();
    } else if (state == TriToggleState::Off) {
        forceOpen();
    } else if (securityToggle->LastState() == TriToggleState::Off) {
        // Pending alone gives no direction, so the state before it decides: from Off it starts the
        // closing, otherwise it asks for the opening.
        securityManager->AutoRideSecure();
    } else {
        requestOpening();
    }
}

void AbstractSecurityControls::forceOpen()
{
    if (securityManager->IsStandstillSecure())
        return;
    securityManager->ForceStandstillSecure();
    if (securityManager->IsStandstillSecure())
        return;
    if (const AbstractRideConstraint* constraint = securityManager->CurrentConstraint())
        showTooltipForConstraint(*constraint);
    // The restraints are still closed, so the toggle returns to On. That reaches drive again,
    // which finds the ride secure and sends nothing.
    if (securityManager->IsRideSecure())
        securityToggle->SetState(TriToggleState::On);
}

void AbstractSecurityControls::requestOpening()
{
    AbstractRideConstraint* constraint = securityManager->CurrentConstraint();
    if (!constraint || !constraint->Applies())
        return securityManager->AutoStandstillSecure();
    // The opening is refused before the automatic starts, and the toggle goes from Pending back to
    // On.
    showTooltipForConstraint(*constraint);
    securityToggle->ForceSetStates(TriToggleState::On, TriToggleState::On, true);
}

void KLT4_SecurityControls::Describe(Fields<KLT4_SecurityControls>& fields)
{
    // The shared base has no Describe of its own, so each panel registers the inherited
    // toggleTemplate itself, under its own field name.
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("securityToggleTemplate", &KLT4_SecurityControls::toggleTemplate);
}

void SecurityControlsGenerator::Describe(Fields<SecurityControlsGenerator>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("topToggleTemplate", &SecurityControlsGenerator::toggleTemplate);
}
