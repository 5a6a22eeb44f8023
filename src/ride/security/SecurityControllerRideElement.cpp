/*
 * Listens to the input while enabled, and passes each change to the ride's security manager as a
 * forced request, which also ends a running automatic. The manager is looked up anew each time, so
 * no reference to it is kept.
 */
#include "ride/security/SecurityControllerRideElement.h"

#include "ride/registry/Ride.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

void SecurityControllerRideElement::Describe(engine::Fields<SecurityControllerRideElement>& fields)
{
    fields.Required("valueProvider", &SecurityControllerRideElement::valueProvider);
}

engine::Status SecurityControllerRideElement::Validate() const
{
    if (!SecurityManager())
        return engine::Fail("the ride has no security manager");
    return {};
}

Security::IRideSecurityManager* SecurityControllerRideElement::SecurityManager() const
{
    return rides::Ride::RootOf(*this).FindInChildren<Security::IRideSecurityManager>();
}

void SecurityControllerRideElement::OnEnable()
{
    valueProvider->InputValueChanged.Subscribe(this, &SecurityControllerRideElement::force);
}

void SecurityControllerRideElement::OnDisable()
{
    // The input may already be gone when the ride is torn down.
    if (valueProvider)
        valueProvider->InputValueChanged.Unsubscribe(this);
}

void SecurityControllerRideElement::force(bool closed)
{
    // Off is only a request: the mechanism does not open while its constraint applies.
    if (closed)
        SecurityManager()->ForceRideSecure();
    else
        SecurityManager()->ForceStandstillSecure();
}

} // namespace VLM::Simulations::KLT::RideControl::Restraints
