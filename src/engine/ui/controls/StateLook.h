#pragma once

#include "engine/math/Color.h"
#include "engine/ui/controls/Control.h"

namespace engine::ui {

/// Makes its object follow the state of the nearest control on it or above it, easing in real time.
class StateLook : public Component {
protected:
    /// Moves the look the fraction `step` of the way to where it belongs.
    virtual void approach(const Control& control, float step) = 0;

    void OnEnable() override { settled = false; }
    void OnLateFrame() override;

private:
    bool settled = false;
};

/// Tints the first graphic of its object. A colour that is left out is that of the calmer state.
class StateColors : public StateLook {
public:
    static void Describe(Fields<StateColors>& fields);

private:
    void approach(const Control& control, float step) override;
    Color colorOf(const Control& control) const;

    Color normal = Color::White;
    std::optional<Color> hovered;
    std::optional<Color> pressed;
    /// While the control is lit.
    std::optional<Color> lit;
    std::optional<Color> litHovered;
    std::optional<Color> litPressed;
    /// A factor on the colour at rest.
    Color disabled = Color::White.WithAlpha(0.4f);
};

/// Slides its rectangle between two anchored positions, as the knob of a switch does.
class StateOffset : public StateLook {
public:
    static void Describe(Fields<StateOffset>& fields);

private:
    void approach(const Control& control, float step) override;

    Vector2 normal;
    Vector2 lit;
};

} // namespace engine::ui
