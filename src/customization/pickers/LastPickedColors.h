#pragma once

#include "customization/pickers/ColorPicker.h"

/// A strip of the five colours that were used last, which serves one picker at a time. Content binds its operations.
class LastPickedColors : public engine::Component {
public:
    static void Describe(engine::Fields<LastPickedColors>& fields);

    /// Oldest first.
    const ColorList& LastColors() const { return lastColors; }

    /// The oldest gives way when the strip is full.
    void addColor(engine::Color color);
    /// Adds the picker's colour, unless the strip has it.
    void addColorButton();
    /// Hands a colour of the strip to the picker, as a whole pick.
    void pickColor(int index);

    void changeColorPicker(engine::Ref<ColorPicker> picker) { currentColorPicker = picker; }
    /// Also makes the strip a child of the picker, a little above its origin.
    void moveToColorPicker(engine::Ref<ColorPicker> picker);
    /// Moves it off the screen.
    void hide();

protected:
    void OnStart() override;

private:
    static constexpr std::size_t Capacity = 5;

    void updateButtons();

    /// Each shows its colour in its first image.
    std::array<engine::Ref<engine::ui::Button>, Capacity> colorButtons;
    /// By default its own.
    engine::Ref<engine::Transform> lastPickedColorsTransform;

    ColorList lastColors;
    engine::Ref<ColorPicker> currentColorPicker;
};
