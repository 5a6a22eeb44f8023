/*
 * Keeps a short queue of colours and mirrors it in the buttons. Colours enter through addColor,
 * which also repaints, and go back to the picker through PushColor, which the picker reports as a
 * finished pick. Until a picker has been set, addColorButton and pickColor do nothing.
 */
#include "customization/pickers/LastPickedColors.h"

#include "customization/pickers/Templates.h"
#include "engine/core/Lists.h"

using namespace engine;

void LastPickedColors::Describe(Fields<LastPickedColors>& fields)
{
    fields.Required("colorButtons", &LastPickedColors::colorButtons);
    fields.Optional("lastPickedColorsTransform", &LastPickedColors::lastPickedColorsTransform);
    fields.Operation("addColor", &LastPickedColors::addColor);
    fields.Operation("addColorButton", &LastPickedColors::addColorButton);
    fields.Operation("pickColor", &LastPickedColors::pickColor);
    fields.Operation("changeColorPicker", &LastPickedColors::changeColorPicker);
    fields.Operation("moveToColorPicker", &LastPickedColors::moveToColorPicker);
    fields.Operation("hide", &LastPickedColors::hide);
}

void LastPickedColors::OnStart()
{
    // The five starting colours fill the strip, so the next one added pushes out green.
    lastColors.clear();
    for (const Color color : {Color::Green, Color::Red, Color::Blue, Color::Magenta, Color::FromBytes(255, 235, 4)})
        addColor(color);
}

void LastPickedColors::addColor(Color color)
{
    // Dropping the oldest before the push keeps the list within Capacity, which updateButtons
    // relies on when it uses a colour's position as the button's index.
    if (lastColors.size() >= Capacity)
        lastColors.erase(lastColors.begin());
    lastColors.push_back(color);
    updateButtons();
}

void LastPickedColors::addColorButton()
{
    // A colour that the strip already has keeps its place and does not become the newest.
    if (currentColorPicker && !Contains(lastColors, currentColorPicker->PickedColor()))
        addColor(currentColorPicker->PickedColor());
}

void LastPickedColors::pickColor(int index)
{
    if (currentColorPicker && IsIndex(lastColors, index))
        currentColorPicker->PushColor(lastColors[index]);
}

void LastPickedColors::moveToColorPicker(Ref<ColorPicker> picker)
{
    // Also runs for null: the strip then lets go of its picker but stays where it is.
    changeColorPicker(picker);
    if (!picker)
        return;
    Transform& strip = lastPickedColorsTransform ? *lastPickedColorsTransform : GetTransform();
    strip.SetParent(&picker->GetTransform(), Keep::LocalPose);
    Inside<ui::Rect>(strip).SetLocalPosition({0, 136});
}

void LastPickedColors::hide()
{
    // The object is only moved, so it stays active and keeps its current picker.
    Inside<ui::Rect>(*this).SetScreenPosition({-5000, -5000});
}

void LastPickedColors::updateButtons()
{
    for (std::size_t i = 0; i < lastColors.size(); ++i)
        Inside<ui::Image>(*colorButtons[i]).SetColor(lastColors[i]);
}
