/*
 * Keeps no copy of the restraints' state: each question about it goes to the mechanism at that
 * moment. What the manager does remember is the goal of the automatic and the references it has
 * found. The Force operations go through deactivateAutomatic(), the Auto ones through
 * activateAutomatic() where there is an automatic, and both write the status through
 * setAutomaticStatus(), which also reports the change.
 */
#pragma once

#include "ride/security/ConstrainedSecurityMechanism.h"
#include "ride/security/SecuringAutomatics.h"

namespace VLM::Simulations::KLT::RideControl::Security {

/// A ride's one security manager. It works the first ConstrainedSecurityMechanism of the ride, and ends a securing
/// automatic as soon as that reports the wanted state, before it passes the mechanism's event on.
class RideSecurityManager : public engine::Component,
                            public IRideSeatingSecurityChecker,
                            public IRideSecurityManager,
                            public IRideSecurityAutomaticInformation {
public:
    static void Describe(engine::Fields<RideSecurityManager>& fields);
    engine::Status Validate() const override;

    bool RideIsSecureForSeating() const override;
    Constraints::AbstractRideConstraint* CurrentConstraint() const override { return mechanism().OpeningConstraint(); }
    Security::AutomaticStatus AutomaticStatus() const override { return automaticStatus; }
    // Not the mere opposite of IsRideSecure(): open restraints whose constraint applies are secure
    // for neither.
    bool IsStandstillSecure() const override { return !IsRideSecure() && mechanism().MayOpen(); }
    bool IsRideSecure() const override { return IsClosed() || IsClosing(); }

    void ForceStandstillSecure() override;
    void AutoStandstillSecure() override;
    void ForceRideSecure() override;
    void AutoRideSecure() override;
    void TryActivateAutomatic(Security::AutomaticStatus status) override;

    bool IsOpened() const override { return mechanism().IsOpened(); }
    bool IsClosed() const override { return mechanism().IsClosed(); }
    bool IsOpening() const override { return mechanism().IsOpening(); }
    bool IsClosing() const override { return mechanism().IsClosing(); }

    bool HasRideSecureAutomatic() const override { return toRideAutomatic != nullptr; }
    bool HasStandstillSecureAutomatic() const override { return toStandstillAutomatic != nullptr; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;

    // An override has to call this one or raise the event itself, or the subscribers of
    // AutomaticStatusChanged hear nothing.
    virtual void OnAutomaticStatusChanged(Security::AutomaticStatus status) { AutomaticStatusChanged.Raise(status); }

private:
    Restraints::ConstrainedSecurityMechanism* findMechanism() const;
    /// Also for those who ask before the manager is enabled.
    Restraints::ConstrainedSecurityMechanism& mechanism() const;
    void activateAutomatic(Automatic::ISecuringAutomatic& automatic, Security::AutomaticStatus status);
    void deactivateAutomatic();
    void deactivateAutomaticIfDone();
    void setAutomaticStatus(Security::AutomaticStatus status);

    /// Parking never starts the automatic that opens.
    bool blockOpenOnPark = false;

    Security::AutomaticStatus automaticStatus = Security::AutomaticStatus::Off;
    // Null until the first OnEnable(). It is kept when the component is switched off and on again,
    // and so also marks the subscriptions as made.
    engine::Ref<Restraints::ConstrainedSecurityMechanism> securityMechanism;
    // Null if none was found, which turns AutoRideSecure() into ForceRideSecure().
    engine::Ref<Automatic::ISecuringAutomatic> toRideAutomatic;
    engine::Ref<Automatic::ISecuringAutomatic> toStandstillAutomatic;
};

} // namespace VLM::Simulations::KLT::RideControl::Security
