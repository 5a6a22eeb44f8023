/*
 * Reads colour schemes from content, refuses a scheme without colours, and gives out a scheme's
 * colours as a span into the list's own storage, valid only while the list lives and its schemes
 * stay unchanged.
 */
#include "effects/shows/EffectPieceColorList.h"

#include "engine/content/Fields.h"
#include "engine/core/Lists.h"

using namespace engine;

void ColorScheme::Describe(Fields<ColorScheme>& fields)
{
    fields.Items("colors", &ColorScheme::colors);
}

Status ColorScheme::Validate() const
{
    if (colors.empty())
        return Fail("a scheme needs a colour");
    return {};
}

void EffectPieceColorList::Describe(Fields<EffectPieceColorList>& fields)
{
    fields.Items("colorSchemes", &EffectPieceColorList::colorSchemes);
}

std::span<const Color> EffectPieceColorList::ColorsOf(int scheme) const
{
    if (!IsIndex(colorSchemes, scheme))
        return {};
    return colorSchemes[scheme].colors;
}
