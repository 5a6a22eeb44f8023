#pragma once

#include "customization/pickers/ColorPicker.h"

class IMultipleColorPicker : public IColorPicker {
public:
    /// Call it once, before all else.
    virtual void setupAvailableColorCount(int count) = 0;
};

/// Edits several colours, one at a time, with one inner picker and a button for each colour.
class MultipleColorPicker : public engine::Component, public IMultipleColorPicker {
public:
    static void Describe(engine::Fields<MultipleColorPicker>& fields);

    void setupAvailableColorCount(int count) override;
    ColorList SelectedColors() const override { return selectedColors; }
    void SetColors(const ColorList& colors) override;

private:
    void addColorButton(int index);
    void selectColor(int index);
    /// The colours with the selected one replaced.
    ColorList withSelected(engine::Color color) const;
    void showColors();

    engine::Ref<ColorPicker> pickerPrefab;
    engine::Ref<engine::Transform> PickerHolder;
    /// Has a text and an image named "ColorPreview"; its first child marks the selection.
    engine::Ref<engine::ui::Button> ColorButtonInstancePrefab;
    engine::Ref<engine::Transform> colorButtonHolder;

    ColorList selectedColors;
    int selectedColorIndex = 0;
    engine::Ref<ColorPicker> picker;
    engine::Refs<engine::Transform> colorButtonInstancesList;
    engine::Refs<engine::ui::Image> colorButtonPreviews;
};
