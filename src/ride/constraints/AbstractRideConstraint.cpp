/*
 * Supplies the default search for the element to blame, and registers the authored fields of the
 * simple constraints under their stored names.
 */
#include "ride/constraints/AbstractRideConstraint.h"

namespace VLM::Simulations::KLT::RideControl::Constraints {

GUI::RideElementGUISpecification* AbstractRideConstraint::CausingElement()
{
    // Looked up at each call and not kept, so no order of start-up matters here.
    const auto* specifier = FindComponent<CausingElementSpecifier>();
    return specifier ? specifier->GuiSpec() : nullptr;
}

GUI::RideElementGUISpecification* AbstractRideConstraint::specBeside(const engine::Component* component)
{
    // Accepts null, so subclasses can pass an element reference without testing it first.
    return component ? component->FindComponent<GUI::RideElementGUISpecification>() : nullptr;
}

void DescribedConstraint::Describe(engine::Fields<DescribedConstraint>& fields)
{
    fields.Optional("description", &DescribedConstraint::description);
}

} // namespace VLM::Simulations::KLT::RideControl::Constraints

void CausingElementSpecifier::Describe(engine::Fields<CausingElementSpecifier>& fields)
{
    fields.Required("guiSpec", &CausingElementSpecifier::guiSpec);
}

void DebugRideConstraint::Describe(engine::Fields<DebugRideConstraint>& fields)
{
    fields.Optional("descriptionText", &DebugRideConstraint::descriptionText);
    fields.Optional("value", &DebugRideConstraint::value);
}
