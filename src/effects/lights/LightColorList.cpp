/*
 * Names the content fields of the colour lists and refuses a MultiColor without colours.
 */
#include "effects/lights/LightColorList.h"

using namespace engine;

void MultiColor::Describe(Fields<MultiColor>& fields)
{
    fields.Items("colors", &MultiColor::colors);
}

Status MultiColor::Validate() const
{
    // First() and Second() read the list without checking its size, so an empty one must be
    // stopped here.
    if (colors.empty())
        return Fail("it names no colour");
    return {};
}

void LightColorList::Describe(Fields<LightColorList>& fields)
{
    fields.Items("multiColorList", &LightColorList::multiColorList);
}

void MultiColorPresetList::Describe(Fields<MultiColorPresetList>& fields)
{
    fields.Items("mutliColorPresetList", &MultiColorPresetList::mutliColorPresetList);
}
