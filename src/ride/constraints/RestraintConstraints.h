#pragma once

#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/restraints/MultipleIndependentRestraintsController.h"

namespace VLM::Simulations::KLT::RideControl::Constraints {

/// Applies unless the restraints are fully closed.
class RestraintsNotClosedConstraint : public AbstractRideConstraint {
public:
    static void Describe(engine::Fields<RestraintsNotClosedConstraint>& fields);

    bool Applies() override { return !restraintController->IsClosed(); }
    std::string_view Description() const override { return "restraint_has_to_be_closed"; }
    GUI::RideElementGUISpecification* CausingElement() override { return specBeside(restraintController); }

private:
    engine::Ref<Restraints::AbstractRestraintController> restraintController;
};

struct RestraintControllerToConstraintMapping {
    static void Describe(engine::Fields<RestraintControllerToConstraintMapping>& fields);

    engine::Ref<Restraints::AbstractRestraintController> restraintController;
    engine::Ref<AbstractRideConstraint> relatedConstraint;
};

/// Stands for the constraint of the first mapped restraint in the boarding areas, so that only the gondola that is
/// boarding has to hang still. With no such restraint it does not apply, and keeps its last description.
class JustConstraintUsableRestraintConstraint : public DescribedConstraint {
public:
    static void Describe(engine::Fields<JustConstraintUsableRestraintConstraint>& fields);
    engine::Status Validate() const override;

    bool Applies() override;
    GUI::RideElementGUISpecification* CausingElement() override;

protected:
    void OnStart() override { restraintControllerThatTellsWhatIsUsable = controller(); }

private:
    Restraints::MultipleIndependentRestraintsController* controller() const;
    AbstractRideConstraint* takeCurrentConstraint();

    std::vector<RestraintControllerToConstraintMapping> mapping;
    /// Left out, it is the one on the ride's root.
    engine::Ref<Restraints::MultipleIndependentRestraintsController> restraintControllerThatTellsWhatIsUsable;
};

} // namespace VLM::Simulations::KLT::RideControl::Constraints
