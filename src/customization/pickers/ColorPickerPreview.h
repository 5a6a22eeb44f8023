#pragma once

#include "customization/parts/AbstractColorablePart.h"
#include "engine/ui/graphics/Image.h"

/// Shows a part's colours as a ramp from the bottom up.
class ColorPickerPreview : public engine::Component {
public:
    static void Describe(engine::Fields<ColorPickerPreview>& fields);

    void setPreviewColors(const ColorList& colors);

private:
    engine::Ref<engine::ui::RawImage> Preview1;
};
