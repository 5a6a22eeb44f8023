/*
 * Builds one constraint out of others by OR, AND, XOR and negation. The OR and AND composites note
 * in constraintThatApplied the child that their last Applies settled on; Description and
 * CausingElement read that note, so Applies has to run before them. XORConstraint keeps no such
 * note and asks its children again for each answer.
 */
#include "ride/constraints/CompositeConstraints.h"

#include "engine/core/Living.h"

namespace VLM::Simulations::KLT::RideControl::Constraints {

void RideConstraintCompositeOR::Describe(engine::Fields<RideConstraintCompositeOR>& fields)
{
    fields.Optional("descriptionOverride", &RideConstraintCompositeOR::descriptionOverride);
    fields.Optional("listOfConstraints", &RideConstraintCompositeOR::listOfConstraints);
}

bool RideConstraintCompositeOR::Applies()
{
    // Cleared first, so that no child from an earlier call is blamed when none applies now.
    constraintThatApplied = nullptr;
    for (AbstractRideConstraint& child : engine::Living(listOfConstraints)) {
        if (child.Applies()) {
            constraintThatApplied = child;
            // Later children are not asked, so a composite among them still holds the note of an
            // earlier call.
            return true;
        }
    }
    return false;
}

std::string_view RideConstraintCompositeOR::Description() const
{
    if (descriptionOverride.empty() && constraintThatApplied)
        return constraintThatApplied->Description();
    return descriptionOverride;
}

GUI::RideElementGUISpecification* RideConstraintCompositeOR::CausingElement()
{
    return constraintThatApplied ? constraintThatApplied->CausingElement() : nullptr;
}

bool RideConstraintCompositeAND::Applies()
{
    constraintThatApplied = nullptr;
    bool all = true;
    for (AbstractRideConstraint& child : engine::Living(listOfConstraints)) {
        // There is no early exit: for children that answer true, false, true the result is false,
        // yet the third is noted.
        if (child.Applies())
            constraintThatApplied = child;
        else
            all = false;
    }
    return all;
}

void XORConstraint::Describe(engine::Fields<XORConstraint>& fields)
{
    fields.Required("c1", &XORConstraint::c1);
    fields.Required("c2", &XORConstraint::c2);
}

bool XORConstraint::Applies()
{
    const bool first = c1->Applies();
    return first != c2->Applies();
}

AbstractRideConstraint* XORConstraint::firstThatApplies() const
{
    // This returns c1 even when both apply and Applies is therefore false.
    if (c1->Applies())
        return c1;
    return c2->Applies() ? c2.Get() : nullptr;
}

std::string_view XORConstraint::Description() const
{
    const AbstractRideConstraint* child = firstThatApplies();
    return child ? child->Description() : "";
}

GUI::RideElementGUISpecification* XORConstraint::CausingElement()
{
    AbstractRideConstraint* child = firstThatApplies();
    return child ? child->CausingElement() : nullptr;
}

void NegateConstraint::Describe(engine::Fields<NegateConstraint>& fields)
{
    fields.Inherit<DescribedConstraint>();
    fields.Optional("constraintToNegate", &NegateConstraint::constraintToNegate);
}

GUI::RideElementGUISpecification* NegateConstraint::CausingElement()
{
    // While this constraint applies, a negated OR composite has just cleared its note, so the
    // answer is then null.
    return constraintToNegate ? constraintToNegate->CausingElement() : nullptr;
}

} // namespace VLM::Simulations::KLT::RideControl::Constraints
