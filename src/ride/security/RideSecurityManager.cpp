/*
 * Turns the operator's requests into calls on the ride's mechanism or on a securing automatic, and
 * keeps automaticStatus in step. OnWake finds the automatics, OnEnable subscribes to the
 * mechanism, and OnStart decides whether to add the parking watcher, for which the automatics must
 * have been found. A forced request ends the automatic before it touches the mechanism. An
 * automatic request leaves the mechanism alone, and ends when the mechanism's events show that the
 * goal is reached.
 */
#include "ride/security/RideSecurityManager.h"

#include "ride/registry/Ride.h"
#include "ride/security/ActivateRideStandstillAutomaticWhenRideHasBeenParked.h"
#include "ride/security/VisitorRestraintBehaviorProvider.h"

namespace VLM::Simulations::KLT::RideControl::Security {

using Restraints::ConstrainedSecurityMechanism;

void RideSecurityManager::Describe(engine::Fields<RideSecurityManager>& fields)
{
    fields.Optional("blockOpenOnPark", &RideSecurityManager::blockOpenOnPark);
}

engine::Status RideSecurityManager::Validate() const
{
    if (!findMechanism())
        return engine::Fail("the ride has no ConstrainedSecurityMechanism");
    return {};
}

ConstrainedSecurityMechanism* RideSecurityManager::findMechanism() const
{
    return rides::Ride::RootOf(*this).FindInChildren<ConstrainedSecurityMechanism>();
}

ConstrainedSecurityMechanism& RideSecurityManager::mechanism() const
{
    // Nothing is stored before the first OnEnable, so until then each call searches the ride
    // again.
    return securityMechanism ? *securityMechanism : *engine::Ref(findMechanism());
}

void RideSecurityManager::OnWake()
{
    toRideAutomatic = Automatic::AbstractSecuringAutomatic::FindAutomaticFor(*this, AutomaticStatus::Ride);
    toStandstillAutomatic = Automatic::AbstractSecuringAutomatic::FindAutomaticFor(*this, AutomaticStatus::Standstill);
}

void RideSecurityManager::OnEnable()
{
    if (securityMechanism)
        return; // The subscriptions of the first time still stand.
    securityMechanism = findMechanism();
    securityMechanism->MechanismOpened.Subscribe(this, [this] {
        // The status has to be Off before the event goes out, or a listener that asks
        // RideIsSecureForSeating() would still get false.
        deactivateAutomaticIfDone();
        MechanismOpened.Raise();
    });
    securityMechanism->MechanismClosing.Subscribe(this, [this] {
        deactivateAutomaticIfDone();
        MechanismClosing.Raise();
    });
}

void RideSecurityManager::OnStart()
{
    const auto* visitors = rides::Ride::RootOf(*this).FindInChildren<IVisitorRestraintBehaviorProvider>();
    const bool visitorsOpen = visitors && visitors->VisitorOpensRestraints();
    // Visitors who open their own restraints count as well: if there is no automatic to start,
    // AutoStandstillSecure() opens by force.
    if (!blockOpenOnPark && (HasStandstillSecureAutomatic() || visitorsOpen))
        GetObject().FindOrAdd<ActivateRideStandstillAutomaticWhenRideHasBeenParked>();
}

bool RideSecurityManager::RideIsSecureForSeating() const
{
    return IsStandstillSecure() && automaticStatus == AutomaticStatus::Off;
}

void RideSecurityManager::ForceStandstillSecure()
{
    // The automatic ends even if the constraint then keeps the mechanism from opening.
    deactivateAutomatic();
    mechanism().Open();
}

void RideSecurityManager::ForceRideSecure()
{
    deactivateAutomatic();
    mechanism().Close();
}

void RideSecurityManager::AutoStandstillSecure()
{
    if (toStandstillAutomatic)
        activateAutomatic(*toStandstillAutomatic, AutomaticStatus::Standstill);
    else
        ForceStandstillSecure();
}

void RideSecurityManager::AutoRideSecure()
{
    if (toRideAutomatic)
        activateAutomatic(*toRideAutomatic, AutomaticStatus::Ride);
    else
        ForceRideSecure();
}

void RideSecurityManager::TryActivateAutomatic(Security::AutomaticStatus status)
{
    if (status == AutomaticStatus::Standstill)
        AutoStandstillSecure();
    else if (status == AutomaticStatus::Ride)
        AutoRideSecure();
    else
        deactivateAutomatic();
}

void RideSecurityManager::activateAutomatic(Automatic::ISecuringAutomatic& automatic, Security::AutomaticStatus status)
{
    // A repeated request must not start the staff's work anew.
    if (status == automaticStatus)
        return;
    automatic.StartAutomatic();
    setAutomaticStatus(status);
}

void RideSecurityManager::deactivateAutomatic()
{
    // Stopping one is enough, whichever runs: where a ride has both, they share their staff.
    if (Automatic::ISecuringAutomatic* automatic = toRideAutomatic ? toRideAutomatic : toStandstillAutomatic)
        automatic->StopAutomatic();
    setAutomaticStatus(AutomaticStatus::Off);
}

void RideSecurityManager::deactivateAutomaticIfDone()
{
    // Both events lead here, so the state has to match the goal: a mechanism that begins to close
    // while the goal is Standstill leaves the automatic running. For Ride, closing is enough, as
    // IsRideSecure() counts it.
    if ((automaticStatus == AutomaticStatus::Standstill && (IsOpening() || IsOpened())) ||
        (automaticStatus == AutomaticStatus::Ride && IsRideSecure()))
        deactivateAutomatic();
}

void RideSecurityManager::setAutomaticStatus(Security::AutomaticStatus status)
{
    // Listeners hear of real changes only, and by then automaticStatus holds the new value.
    if (std::exchange(automaticStatus, status) != status)
        OnAutomaticStatusChanged(status);
}

} // namespace VLM::Simulations::KLT::RideControl::Security
