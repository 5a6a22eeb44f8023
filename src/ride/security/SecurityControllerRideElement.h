#pragma once

#include "ride/security/IRideSecurityManager.h"
#include "ride/values/OperatorInputs.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

/// Lets an on/off input force the restraints: a change to on closes them, a change to off opens them.
class SecurityControllerRideElement : public engine::Component {
public:
    static void Describe(engine::Fields<SecurityControllerRideElement>& fields);
    engine::Status Validate() const override;

    /// The first in the ride.
    Security::IRideSecurityManager* SecurityManager() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void force(bool closed);

    engine::Ref<ValueProviding::SimpleBoolValueProvider> valueProvider;
};

} // namespace VLM::Simulations::KLT::RideControl::Restraints
