/*
 * Two helpers for sliders with a meaningful centre: one turns small values into 0, the other
 * stretches the fill between the middle and the value.
 */
#include "interface/hud/widgets/SliderAids.h"

using namespace engine;

void SliderSnap::Describe(Fields<SliderSnap>& fields)
{
    fields.Optional("threshold", &SliderSnap::threshold);
}

float SliderSnap::checkSnap(float value)
{
    // With a threshold of 0.1, both 0.05 and -0.05 snap, while 0.1 itself passes.
    if (std::abs(value) >= threshold)
        return value;
    // Silently, or the slider's listener would hand on the 0 as well as the caller.
    if (ui::Slider* slider = Slider())
        slider->SetValueSilently(0);
    return 0;
}

void SliderCenterToEdge::Describe(Fields<SliderCenterToEdge>& fields)
{
    fields.Required("Fill", &SliderCenterToEdge::Fill);
}

void SliderCenterToEdge::Refresh()
{
    const ui::Slider* slider = ActiveSlider();
    if (!slider || !Fill)
        return;
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    // A value of 0.3 fills from 0.3 to 0.5, and 0.8 from 0.5 to 0.8. The other axis keeps its full
    // span.
    min[slider->Axis()] = std::min(slider->NormalizedValue(), 0.5f);
    max[slider->Axis()] = std::max(slider->NormalizedValue(), 0.5f);
    Fill->SetAnchors(min, max);
}
