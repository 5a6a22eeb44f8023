/*
 * Passes a request to open on to RestraintWrapper only while MayOpen() holds; the caller gets no
 * result, so whoever needs to know asks MayOpen().
 */
#include "ride/security/ConstrainedSecurityMechanism.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

void ConstrainedSecurityMechanism::Describe(engine::Fields<ConstrainedSecurityMechanism>& fields)
{
    fields.Inherit<RestraintWrapper>();
    fields.Optional("openingConstraint", &ConstrainedSecurityMechanism::openingConstraint);
}

void ConstrainedSecurityMechanism::Open()
{
    if (MayOpen())
        RestraintWrapper::Open();
}

} // namespace VLM::Simulations::KLT::RideControl::Restraints
