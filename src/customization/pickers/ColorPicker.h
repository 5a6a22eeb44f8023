#pragma once

#include "customization/parts/AbstractColorablePart.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"

using ColorsChanged = engine::Event<const ColorList&>;
/// The colours after a pick, and those before it.
using ColorChangeFinished = engine::Event<const ColorList&, const ColorList&>;

class IColorPicker {
public:
    virtual ~IColorPicker() = default;

    virtual ColorList SelectedColors() const = 0;
    /// Both show colours without raising anything. The second is for the first colours that a picker gets.
    virtual void SetColors(const ColorList& colors) = 0;
    virtual void SetupDefaultColors(const ColorList& colors) { SetColors(colors); }

    /// At each step of a drag.
    ColorsChanged OnColorsChanged;
    /// When the operator lets go.
    ColorChangeFinished OnPickActionFinished;
};

/// Mixes one opaque colour with three sliders. A pick lasts from the first movement until the pointer is released.
class ColorPicker : public engine::Component, public IColorPicker {
public:
    static void Describe(engine::Fields<ColorPicker>& fields);

    ColorList SelectedColors() const override { return {pickedColor}; }
    void SetColors(const ColorList& colors) override;

    engine::Color PickedColor() const { return pickedColor; }
    /// A whole pick at once, without a live change.
    void PushColor(engine::Color color);

protected:
    void OnEnable() override { onShown.Raise(); }
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void followSliders();
    void beginPick();
    void endPick();

    engine::Ref<engine::ui::Slider> sliderRed;
    engine::Ref<engine::ui::Slider> sliderGreen;
    engine::Ref<engine::ui::Slider> sliderBlue;
    engine::Ref<engine::ui::Image> backroundPanel;
    /// For content, to attach the strip of recent colours to the picker that is in view.
    engine::BindableEvent<> onShown;
    engine::BindableEvent<> onHidden;

    engine::Color pickedColor;
    engine::Color lastPickedColor;
    bool pickerInUse = false;
};
