#pragma once

#include "customization/pickers/ColorPicker.h"
#include "engine/ui/controls/Toggle.h"

/// Two pickers, and a toggle that says whether the second colour is used.
class GradientColorPicker : public engine::Component, public IColorPicker {
public:
    static void Describe(engine::Fields<GradientColorPicker>& fields);

    /// One colour, or two with the gradient. Like the setters, it needs the picker to have woken.
    ColorList SelectedColors() const override;
    void SetColors(const ColorList& colors) override;
    /// More than one colour switches the gradient on.
    void SetupDefaultColors(const ColorList& colors) override;

protected:
    void OnWake() override;

private:
    ColorPicker& addPicker(int index);
    void switchGradient(bool on);

    engine::Ref<ColorPicker> pickerPrefab;
    engine::Ref<engine::ui::Toggle> gradientToggle;

    engine::Ref<ColorPicker> picker1;
    engine::Ref<ColorPicker> picker2;
    bool useGradient = false;
};
