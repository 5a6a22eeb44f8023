/*
 * Replaces what was measured for an object with the lengths set on its element, axis by axis;
 * LayoutTree calls it after measuring and before a fitter has its say.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace engine::ui {

void LayoutElement::Describe(Fields<LayoutElement>& fields)
{
    fields.Optional("minWidth", &LayoutElement::minWidth);
    fields.Optional("minHeight", &LayoutElement::minHeight);
    fields.Optional("preferredWidth", &LayoutElement::preferredWidth);
    fields.Optional("preferredHeight", &LayoutElement::preferredHeight);
    fields.Optional("flexibleWidth", &LayoutElement::flexibleWidth);
    fields.Optional("flexibleHeight", &LayoutElement::flexibleHeight);
    fields.Optional("ignoreLayout", &LayoutElement::ignoreLayout);
}

Demand LayoutElement::Overrule(Demand demand, int axis) const
{
    const float min = axis == 0 ? minWidth : minHeight;
    const float preferred = axis == 0 ? preferredWidth : preferredHeight;
    // A measured minimum of 80 with a preferred width of 50 comes down to 50; a minimum width of
    // 70 then lifts both to 70.
    if (preferred >= 0)
        demand = {.min = std::min(demand.min, preferred), .preferred = preferred, .fixed = true};
    if (min >= 0)
        demand.min = min;
    demand.preferred = std::max(demand.preferred, demand.min);
    // The share comes from the element alone, whatever was measured; a negative one counts as 0.
    demand.flexible = std::max(0.0f, axis == 0 ? flexibleWidth : flexibleHeight);
    return demand;
}

void ContentFitter::Describe(Fields<ContentFitter>& fields)
{
    fields.Optional("width", &ContentFitter::width);
    fields.Optional("height", &ContentFitter::height);
    fields.Optional("limit", &ContentFitter::limit);
}

} // namespace engine::ui
