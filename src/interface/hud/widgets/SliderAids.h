#pragma once

#include "engine/ui/controls/Slider.h"

/// Beside a slider: lets it catch at zero.
class SliderSnap : public engine::Component {
public:
    static void Describe(engine::Fields<SliderSnap>& fields);

    engine::ui::Slider* Slider() const { return FindComponent<engine::ui::Slider>(); }
    float Threshold() const { return threshold; }
    void SetThreshold(float value) { threshold = value; }

    /// A value nearer to zero than the threshold gives 0, and the slider goes there without telling its listeners.
    float checkSnap(float value);

private:
    float threshold = 0;
};

/// Beside a slider: its fill reaches from the middle to the value.
class SliderCenterToEdge : public engine::Component {
public:
    static void Describe(engine::Fields<SliderCenterToEdge>& fields);

    engine::ui::Slider* ActiveSlider() const { return FindComponent<engine::ui::Slider>(); }
    void Refresh();

    engine::Ref<engine::ui::Rect> Fill;

protected:
    /// The slider spans its fill anew whenever it is set or enabled, so this follows after everyone has had a turn.
    void OnLateFrame() override { Refresh(); }
};
