/*
 * Tells the controls what kind of input an element has and over what range. The id, the type and
 * the panel settings are loaded fields, whereas the value type and the range are looked up from
 * the input components on each call, so they need no copy here that could go stale.
 */
#include "ride/elements/RideElementGUISpecification.h"

#include "ride/values/OperatorInputs.h"

namespace VLM::Simulations::KLT::GUI {

void PanelSpec::Describe(engine::Fields<PanelSpec>& fields)
{
    fields.Optional("UsesPanelJoystick", &PanelSpec::UsesPanelJoystick);
    fields.Optional("UsesHydraulicButtons", &PanelSpec::UsesHydraulicButtons);
    fields.Optional("ElementOrderOnPanel", &PanelSpec::ElementOrderOnPanel);
    fields.Optional("SupportsBoardingButton", &PanelSpec::SupportsBoardingButton);
    fields.Optional("BoolButtonsInversed", &PanelSpec::BoolButtonsInversed);
    fields.Optional("BoolUsesOnOffButtons", &PanelSpec::BoolUsesOnOffButtons);
}

void RideElementGUISpecification::Describe(engine::Fields<RideElementGUISpecification>& fields)
{
    fields.Optional("_id", &RideElementGUISpecification::_id);
    fields.Optional("_usesDiscreteValue", &RideElementGUISpecification::_usesDiscreteValue);
    fields.Optional("panelSpec", &RideElementGUISpecification::panelSpec);
    fields.Optional("type", &RideElementGUISpecification::type);
    fields.Optional("hubIconOverride", &RideElementGUISpecification::hubIconOverride);
}

ValueType RideElementGUISpecification::ValueType() const
{
    // A bool input wins if the object has both kinds. An object with neither counts as Float,
    // which fits the fallback range of 0 to 1 below.
    return FindComponent<rides::SimpleBoolValueProvider>() ? ValueType::Bool : ValueType::Float;
}

float RideElementGUISpecification::FloatMinValue() const
{
    // Only a float input is asked, whatever ValueType() says, so an object with just a bool input
    // reports 0 to 1.
    const auto* input = FindComponent<rides::SimpleFloatValueProvider>();
    return input ? input->MinValue() : 0;
}

float RideElementGUISpecification::FloatMaxValue() const
{
    const auto* input = FindComponent<rides::SimpleFloatValueProvider>();
    return input ? input->MaxValue() : 1;
}

} // namespace VLM::Simulations::KLT::GUI
