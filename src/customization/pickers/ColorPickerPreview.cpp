/*
 * Turns the colours into a gradient texture for the raw image, with point filtering for an empty
 * list and bilinear filtering as soon as there is a colour.
 */
#include "customization/pickers/ColorPickerPreview.h"

#include "foundation/core/GradientTextureUtility.h"

using namespace engine;

void ColorPickerPreview::Describe(Fields<ColorPickerPreview>& fields)
{
    fields.Required("Preview1", &ColorPickerPreview::Preview1);
}

void ColorPickerPreview::setPreviewColors(const ColorList& colors)
{
    const TextureFilter filter = colors.empty() ? TextureFilter::Point : TextureFilter::Bilinear;
    Preview1->SetTexture(GradientTextureUtility::CreateGradientTexture(colors, filter, true));
}
