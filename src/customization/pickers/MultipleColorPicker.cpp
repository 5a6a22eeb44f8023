/*
 * Holds the list of colours and lends the selected one to a single inner picker. What that picker
 * reports is put into the list at the selected index and goes out again as a whole list. A click
 * on a colour button changes only the selection and the view, and raises nothing.
 * setupAvailableColorCount creates the picker and the buttons that the other methods work on.
 */
#include "customization/pickers/MultipleColorPicker.h"

#include "customization/pickers/Templates.h"
#include "engine/core/Lists.h"
#include "engine/localization/Terms.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/localization/Loca.h"

using namespace engine;

void MultipleColorPicker::Describe(Fields<MultipleColorPicker>& fields)
{
    fields.Required("pickerPrefab", &MultipleColorPicker::pickerPrefab);
    fields.Required("PickerHolder", &MultipleColorPicker::PickerHolder);
    fields.Required("ColorButtonInstancePrefab", &MultipleColorPicker::ColorButtonInstancePrefab);
    fields.Required("colorButtonHolder", &MultipleColorPicker::colorButtonHolder);
}

void MultipleColorPicker::setupAvailableColorCount(int count)
{
    selectedColors.assign(count, Color::Clear);
    picker = Stamp(*pickerPrefab, *PickerHolder);
    picker->OnColorsChanged.Subscribe(this, [this](const ColorList& live) {
        selectedColors = withSelected(live.front());
        showColors();
        OnColorsChanged.Raise(SelectedColors());
    });
    picker->OnPickActionFinished.Subscribe(this, [this](const ColorList& after, const ColorList& before) {
        selectedColors = withSelected(after.front());
        showColors();
        // Only the selected colour differs between the two lists. If index 1 of {red, green}
        // becomes blue, they are {red, blue} and {red, green}.
        OnPickActionFinished.Raise(SelectedColors(), withSelected(before.front()));
    });

    for (int i = 0; i < count; ++i)
        addColorButton(i);
    // Comes after the buttons exist, because it marks the first of them as selected.
    selectColor(0);
}

void MultipleColorPicker::SetColors(const ColorList& colors)
{
    // The list is taken at whatever length it has; withSelected and showColors cope with one that
    // does not match the buttons.
    selectedColors = colors;
    showColors();
}

void MultipleColorPicker::addColorButton(int index)
{
    ui::Button& button = Stamp(*ColorButtonInstancePrefab, *colorButtonHolder);
    button.OnClick.Subscribe(this, [this, index] { selectColor(index); });
    const auto label = [&text = Inside<ui::Text>(button), index] {
        text.SetText(fmt::format("{} {}", Loca::Get("Customization/Color"), index + 1));
    };
    label();
    // The button is the subscriber, not this picker, since the label holds a reference to the
    // button's own text.
    Use<Terms>().LanguageChanged.Subscribe(&button, label);
    colorButtonInstancesList.emplace_back(button.GetTransform());
    colorButtonPreviews.emplace_back(Inside<ui::Image>(button, "ColorPreview"));
}

void MultipleColorPicker::selectColor(int index)
{
    selectedColorIndex = index;
    for (int i = 0; i < Count(colorButtonInstancesList); ++i)
        colorButtonInstancesList[i]->Child(0).GetObject().SetActive(i == index);
    showColors();
}

ColorList MultipleColorPicker::withSelected(Color color) const
{
    ColorList colors = selectedColors;
    // SetColors can leave fewer colours than the selection needs. With one colour and index 2 the
    // list grows to three: the old colour, white, and the new colour.
    colors.resize(std::max(Count(colors), selectedColorIndex + 1), Color::White);
    colors[selectedColorIndex] = color;
    return colors;
}

void MultipleColorPicker::showColors()
{
    // Setting the inner picker raises nothing, so this can run inside that picker's own events
    // without a loop. If the list is too short for the selection, the picker keeps its colour.
    if (picker && IsIndex(selectedColors, selectedColorIndex))
        picker->SetColors({selectedColors[selectedColorIndex]});
    for (int i = 0; i < std::min(Count(selectedColors), Count(colorButtonPreviews)); ++i)
        colorButtonPreviews[i]->SetColor(selectedColors[i]);
}
