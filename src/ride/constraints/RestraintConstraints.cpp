/*
 * Ties ride constraints to the state of the restraints. The simple constraint asks one controller
 * whether it is closed. The delegating one asks a MultipleIndependentRestraintsController which
 * restraints can be used now, looks for the first of them in its mapping, and passes the question
 * on to the constraint found there. That choice is made anew in each call, so the answer follows
 * the restraints as they change.
 */
#include "ride/constraints/RestraintConstraints.h"

#include "engine/core/Living.h"
#include "ride/registry/Ride.h"

namespace VLM::Simulations::KLT::RideControl::Constraints {

using Restraints::MultipleIndependentRestraintsController;

void RestraintsNotClosedConstraint::Describe(engine::Fields<RestraintsNotClosedConstraint>& fields)
{
    fields.Required("restraintController", &RestraintsNotClosedConstraint::restraintController);
}

void RestraintControllerToConstraintMapping::Describe(engine::Fields<RestraintControllerToConstraintMapping>& fields)
{
    fields.Required("restraintController", &RestraintControllerToConstraintMapping::restraintController);
    fields.Required("relatedConstraint", &RestraintControllerToConstraintMapping::relatedConstraint);
}

void JustConstraintUsableRestraintConstraint::Describe(engine::Fields<JustConstraintUsableRestraintConstraint>& fields)
{
    using Self = JustConstraintUsableRestraintConstraint;
    fields.Inherit<DescribedConstraint>();
    fields.Optional("mapping", &Self::mapping);
    fields.Optional("restraintControllerThatTellsWhatIsUsable", &Self::restraintControllerThatTellsWhatIsUsable);
}

engine::Status JustConstraintUsableRestraintConstraint::Validate() const
{
    // Applies and CausingElement use the controller without a null check, so a ride that has none
    // must fail here.
    if (!controller())
        return engine::Fail("needs a restraintControllerThatTellsWhatIsUsable, or one on the ride's root");
    return {};
}

MultipleIndependentRestraintsController* JustConstraintUsableRestraintConstraint::controller() const
{
    // Once OnStart has stored the controller, this returns it without another search of the root.
    if (restraintControllerThatTellsWhatIsUsable)
        return restraintControllerThatTellsWhatIsUsable;
    return rides::Ride::RootOf(*this).FindComponent<MultipleIndependentRestraintsController>();
}

AbstractRideConstraint* JustConstraintUsableRestraintConstraint::takeCurrentConstraint()
{
    // The controller's order decides, not that of the mapping: with A and B usable, and B mapped
    // before A, the constraint of A is taken. If A has no mapping, B gets its turn.
    for (const auto& usable : engine::Living(controller()->getCurrentRestraintsThatCanBeUsed())) {
        for (const auto& [restraintController, relatedConstraint] : mapping) {
            if (restraintController == &usable) {
                // CausingElement comes through here as well, so asking for the element can also
                // change the description.
                description = relatedConstraint->Description();
                return relatedConstraint;
            }
        }
    }
    return nullptr;
}

bool JustConstraintUsableRestraintConstraint::Applies()
{
    AbstractRideConstraint* current = takeCurrentConstraint();
    if (!current)
        return false;
    const bool applies = current->Applies();
    description = current->Description(); // A composite knows its reason only now.
    return applies;
}

GUI::RideElementGUISpecification* JustConstraintUsableRestraintConstraint::CausingElement()
{
    // Picks again instead of reusing the choice of the last Applies, as another restraint may be
    // usable by now.
    AbstractRideConstraint* current = takeCurrentConstraint();
    return current ? current->CausingElement() : nullptr;
}

} // namespace VLM::Simulations::KLT::RideControl::Constraints
