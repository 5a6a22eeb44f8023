#pragma once

#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/restraints/AbstractRestraintController.h"

namespace VLM::Simulations::KLT::RideControl::Security {

/// What a securing automatic is working towards.
enum class AutomaticStatus {
    Off,
    /// Closing the restraints.
    Ride,
    /// Opening them.
    Standstill,
};

/// A ride's restraints as a whole, as the operator works them: by force, at once, or through a securing automatic
/// such as the staff.
class IRideSecurityManager : public Restraints::ISecurityMechanismStatus {
public:
    /// What forbids opening while it applies; may be null.
    virtual Constraints::AbstractRideConstraint* CurrentConstraint() const = 0;
    virtual Security::AutomaticStatus AutomaticStatus() const = 0;
    /// Not secure for riding, and nothing forbids opening.
    virtual bool IsStandstillSecure() const = 0;
    /// Closed or closing.
    virtual bool IsRideSecure() const = 0;

    /// Ends the automatic, and opens unless the CurrentConstraint applies.
    virtual void ForceStandstillSecure() = 0;
    /// Starts the automatic that opens; a ride without one is forced.
    virtual void AutoStandstillSecure() = 0;
    /// Ends the automatic, and closes.
    virtual void ForceRideSecure() = 0;
    /// Starts the automatic that closes; a ride without one is forced.
    virtual void AutoRideSecure() = 0;
    /// One of the two Auto operations, or for Off the end of the automatic.
    virtual void TryActivateAutomatic(Security::AutomaticStatus status) = 0;

    engine::Event<Security::AutomaticStatus> AutomaticStatusChanged;
};

/// What a visitor asks before boarding or leaving.
class IRideSeatingSecurityChecker {
public:
    virtual ~IRideSeatingSecurityChecker() = default;
    /// Secure for standstill, with no automatic at work.
    virtual bool RideIsSecureForSeating() const = 0;
    virtual bool IsClosed() const = 0;
};

class IRideSecurityAutomaticInformation {
public:
    virtual ~IRideSecurityAutomaticInformation() = default;
    virtual bool HasRideSecureAutomatic() const = 0;
    virtual bool HasStandstillSecureAutomatic() const = 0;
};

} // namespace VLM::Simulations::KLT::RideControl::Security
