/*
 * Joins two stamped pickers into one that gives one or two colours. An event of either inner
 * picker goes out again as the whole selection, so listeners need not know which one moved. The
 * toggle decides whether the second colour counts, and switching it off is reported as a finished
 * pick.
 */
#include "customization/pickers/GradientColorPicker.h"

#include "customization/pickers/Templates.h"
#include "engine/core/Lists.h"
#include "engine/ui/canvas/Canvas.h"

using namespace engine;

void GradientColorPicker::Describe(Fields<GradientColorPicker>& fields)
{
    fields.Required("pickerPrefab", &GradientColorPicker::pickerPrefab);
    fields.Required("gradientToggle", &GradientColorPicker::gradientToggle);
}

ColorList GradientColorPicker::SelectedColors() const
{
    if (useGradient)
        return {picker1->PickedColor(), picker2->PickedColor()};
    return {picker1->PickedColor()};
}

void GradientColorPicker::SetColors(const ColorList& colors)
{
    picker1->SetColors(colors);
    if (colors.size() > 1)
        picker2->SetColors({colors[1]});
}

void GradientColorPicker::SetupDefaultColors(const ColorList& colors)
{
    // Has to come before SetColors: switching on paints the second picker white, and SetColors
    // then replaces that with the second colour.
    if (colors.size() > 1)
        switchGradient(true);
    SetColors(colors);
}

void GradientColorPicker::OnWake()
{
    picker1 = addPicker(0);
    picker2 = addPicker(1);
    gradientToggle->GetTransform().SetAsLastSibling();
    // Needs both pickers, since it reads the selection and fades the second one.
    switchGradient(false);
    gradientToggle->OnValueChanged.Subscribe(this, &GradientColorPicker::switchGradient);
}

ColorPicker& GradientColorPicker::addPicker(int index)
{
    ColorPicker& picker = Stamp(*pickerPrefab, GetTransform());
    picker.OnColorsChanged.Subscribe(this, [this] { OnColorsChanged.Raise(SelectedColors()); });
    picker.OnPickActionFinished.Subscribe(this, [this, index](const ColorList&, const ColorList& before) {
        // The inner picker already holds its new colour, so the old list is the current one with
        // this index put back. If the first goes from red to blue beside white, the lists are
        // {blue, white} and {red, white}. The check covers index 1 while the gradient is off and
        // the list has one entry.
        ColorList oldColors = SelectedColors();
        if (IsIndex(oldColors, index))
            oldColors[index] = before.front();
        OnPickActionFinished.Raise(SelectedColors(), oldColors);
    });
    return picker;
}

void GradientColorPicker::switchGradient(bool on)
{
    // Read before useGradient changes, so that switching off reports {red, white} as the colours
    // before and {red} as those after.
    const ColorList oldColors = SelectedColors();
    useGradient = on;
    gradientToggle->SetOnSilently(on);
    auto& second = picker2->GetObject().FindOrAdd<ui::CanvasGroup>();
    second.SetAlpha(on ? 1 : 0);
    second.SetInteractable(on);
    if (on)
        picker2->SetColors({Color::White});
    else
        OnPickActionFinished.Raise(SelectedColors(), oldColors);
}
