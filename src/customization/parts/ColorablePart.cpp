/*
 * Paints a material from a part's list of colours, either plainly or through a generated gradient
 * texture. The part sets its first colours as it wakes; the helper component later swaps in an
 * exclusive copy of the material, which takes the colours from then on.
 */
#include "customization/parts/ColorablePart.h"

#include "foundation/core/GradientTextureUtility.h"
#include "foundation/core/MaterialExlusifier.h"

using namespace engine;

void ColorablePart::Describe(Fields<ColorablePart>& fields)
{
    fields.Inherit<AbstractColorablePart>();
    fields.Required("colorableMaterial", &ColorablePart::colorableMaterial);
    fields.Optional("colorationType", &ColorablePart::colorationType);
    fields.Optional("gradientDirection", &ColorablePart::gradientDirection);
    fields.Optional("materialTemplate", &ColorablePart::materialTemplate);
    fields.Optional("firstColors", &ColorablePart::firstColors);
}

void ColorablePart::SetColorableMaterial(std::shared_ptr<Material> material)
{
    colorableMaterial = std::move(material);
    // CopyFrom overwrites the given material and leaves the template as it is. When both are the
    // same object there is nothing to copy.
    if (colorableMaterial && materialTemplate && colorableMaterial != materialTemplate)
        colorableMaterial->CopyFrom(*materialTemplate);
}

void ColorablePart::OnWake()
{
    if (!firstColors.empty())
        return SetColors(firstColors);
    SetColor(0, Color::Magenta);
    // Only a gradient needs a second colour for its other end.
    if (colorationType == COLORATION_TYPE::GRADIENT)
        SetColor(1, Color::Cyan);
}

void ColorablePart::SetColorProcessing(int, Color)
{
    if (!colorableMaterial)
        return;
    // SetColor stores a colour before it calls this, so the list has a first entry. That entry is
    // shown whichever index was set.
    if (colorationType == COLORATION_TYPE::COLOR)
        return colorableMaterial->SetColor("_Color", Colors().front());

    // The material alone holds the ramp, so the one before is freed here.
    const bool vertical = gradientDirection == GRADIENT_DIRECTION::VERTICAL;
    // The ramp is built from the whole list, whichever colour changed. Setting three colours at
    // once therefore builds it three times, each time from all three.
    colorableMaterial->SetTexture("_DetailAlbedoMap", GradientTextureUtility::CreateGradientTexture(
                                                          Colors(), TextureFilter::Trilinear, vertical));
}

void CustomizationPartColoring::Describe(Fields<CustomizationPartColoring>& fields)
{
    fields.Optional("colorablePart", &CustomizationPartColoring::colorablePart);
    fields.Required("searchArea", &CustomizationPartColoring::searchArea);
}

void CustomizationPartColoring::OnStart()
{
    if (!colorablePart)
        colorablePart = FindComponent<ColorablePart>();
    if (colorablePart && searchArea)
        colorablePart->SetColorableMaterial(
            MaterialExlusifier::ExlusiveInstanceInChildren(colorablePart->ColorableMaterial(), *searchArea));
    else
        Log::Error("{} has no part to colour, or no area to search", Path());
    // The work is done once, so the component goes even after the error. This must stay the last
    // statement, as the object is gone afterwards.
    DestroyNow(*this);
}
