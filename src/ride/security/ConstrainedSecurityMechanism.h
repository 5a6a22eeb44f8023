#pragma once

#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/restraints/RestraintWrappers.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

/// The guard in front of a ride's restraints. It always closes, and silently refuses to open while its constraint
/// applies.
class ConstrainedSecurityMechanism : public RestraintWrapper {
public:
    static void Describe(engine::Fields<ConstrainedSecurityMechanism>& fields);

    /// May be null.
    Constraints::AbstractRideConstraint* OpeningConstraint() const { return openingConstraint; }
    bool MayOpen() const { return !openingConstraint || !openingConstraint->Applies(); }

    void Open() override;

private:
    engine::Ref<Constraints::AbstractRideConstraint> openingConstraint;
};

} // namespace VLM::Simulations::KLT::RideControl::Restraints
