/*
 * Mixes a colour from three sliders and brackets a drag as one pick. A slider change opens the
 * pick, takes over the colour and raises OnColorsChanged. The release of the primary button, or
 * disabling the picker, closes it and raises OnPickActionFinished with the colours after and
 * before.
 */
#include "customization/pickers/ColorPicker.h"

#include "engine/input/Input.h"

using namespace engine;

void ColorPicker::Describe(Fields<ColorPicker>& fields)
{
    fields.Required("sliderRed", &ColorPicker::sliderRed);
    fields.Required("sliderGreen", &ColorPicker::sliderGreen);
    fields.Required("sliderBlue", &ColorPicker::sliderBlue);
    fields.Required("backroundPanel", &ColorPicker::backroundPanel);
    fields.Optional("onShown", &ColorPicker::onShown);
    fields.Optional("onHidden", &ColorPicker::onHidden);
}

void ColorPicker::SetColors(const ColorList& colors)
{
    if (colors.empty())
        return;
    // The sliders are set silently, because followSliders would otherwise open a pick for a colour
    // that came from code.
    pickedColor = colors.front().WithAlpha(1);
    sliderRed->SetValueSilently(pickedColor.r);
    sliderGreen->SetValueSilently(pickedColor.g);
    sliderBlue->SetValueSilently(pickedColor.b);
    backroundPanel->SetColor(pickedColor);
}

void ColorPicker::PushColor(Color color)
{
    beginPick();
    SetColors({color});
    endPick();
}

void ColorPicker::OnStart()
{
    for (ui::Slider* slider : {sliderRed, sliderGreen, sliderBlue})
        slider->OnValueChanged.Subscribe(this, &ColorPicker::followSliders);
}

void ColorPicker::OnFrame()
{
    if (Use<Input>().Button(PointerButton::Primary).released)
        endPick();
}

void ColorPicker::OnDisable()
{
    // It would miss the release, and the colour that the drag applied would have no step to undo it.
    endPick();
    onHidden.Raise();
}

void ColorPicker::followSliders()
{
    // Must precede SetColors, which overwrites the colour that beginPick stores.
    beginPick();
    SetColors({{sliderRed->Value(), sliderGreen->Value(), sliderBlue->Value()}});
    OnColorsChanged.Raise({pickedColor});
}

void ColorPicker::beginPick()
{
    if (!std::exchange(pickerInUse, true))
        lastPickedColor = pickedColor;
}

void ColorPicker::endPick()
{
    // Without an open pick this does nothing, so a release elsewhere on the screen raises no
    // event.
    if (std::exchange(pickerInUse, false))
        OnPickActionFinished.Raise({pickedColor}, {lastPickedColor});
}
