#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

/// Base of what works a scroll bar: the authored one, or else the nearest on or above its object.
class ScrollbarAid : public engine::Component {
public:
    static void Describe(engine::Fields<ScrollbarAid>& fields);

protected:
    /// Without a scroll bar it complains and disables itself.
    void OnWake() override;

    engine::Ref<engine::ui::Scrollbar> scrollbar;
};

class ScrollWithKeyboard : public ScrollbarAid {
public:
    static void Describe(engine::Fields<ScrollWithKeyboard>& fields);

    void setAxis(std::string name) { axisName = std::move(name); }

protected:
    void OnFrame() override;

private:
    std::string axisName;
    float speed = 1;
};

/// On a child of an upright scroll bar: reaches from the bottom, or from the middle, to the value.
class ScrollbarFill : public ScrollbarAid {
public:
    static void Describe(engine::Fields<ScrollbarFill>& fields);

protected:
    void OnFrame() override;

private:
    bool middleBased = false;
};

/// Lets the wheel move a scroll bar.
class ScrollbarOnScroll : public ScrollbarAid, public engine::ui::IPointerHandler {
public:
    static void Describe(engine::Fields<ScrollbarOnScroll>& fields);

    bool Takes(engine::ui::Gesture gesture) const override { return gesture == engine::ui::Gesture::Wheel; }
    void OnWheel(engine::Vector2 notches) override;

private:
    float scrollSpeed = 0.1f;
};

/// Makes a scroll bar the springy knob of a toggle.
class ScrollbarSwitch : public ScrollbarAid {
public:
    static void Describe(engine::Fields<ScrollbarSwitch>& fields);

    void setToggleAccordingToValue(float value) { toggle->SetOn(value > 0.5f); }

protected:
    void OnStart() override;

private:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Tween scrollBarTween;
};
