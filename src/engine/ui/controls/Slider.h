#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/layout/Rect.h"

namespace engine::ui {

/// The way in which the value grows.
enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scroll bars share: a handle that runs along its parent, the track. A press beside the handle
/// brings it there, and a press on it picks it up where it is.
class TrackControl : public Control {
public:
    static void Describe(Fields<TrackControl>& fields);

    /// Raised at once by each change, from the player or from code.
    BindableEvent<float> OnValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue) { set(newValue, true); }
    void SetValueSilently(float newValue) { set(newValue, false); }
    /// From 0 at the lowest value to 1 at the highest.
    virtual float NormalizedValue() const = 0;
    virtual void SetNormalizedValue(float fraction) = 0;

    /// 0 for x, 1 for y.
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    /// Where the middle of the handle is at a normalized value, in pixels.
    Vector2 ScreenPointAt(float fraction) const;

    bool Takes(Gesture gesture) const override { return gesture != Gesture::Wheel; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnFieldChanged() override { SetValueSilently(value); }

protected:
    /// The nearest value that the control can have.
    virtual float constrain(float wanted) const = 0;
    /// The share of the track that the handle's anchors span.
    virtual float handleShare() const { return 0; }
    virtual void show();
    /// Anchors a rectangle between two fractions of its parent, counted in the control's direction.
    void span(Rect& rect, float from, float to) const;

    void OnEnable() override { SetValueSilently(value); }

private:
    void set(float newValue, bool notify);
    const Rect& track() const;
    /// Turns a fraction along the direction into one along the axis, and back.
    float oriented(float fraction) const;
    float fractionAt(Vector2 pixel) const;

    float value = 0;
    Direction direction = Direction::LeftToRight;
    Ref<Rect> handle;

    /// From the pointer to the handle's middle during a drag, as a fraction.
    float grip = 0;
};

class Slider : public TrackControl {
public:
    static void Describe(Fields<Slider>& fields);

    /// A change of range or steps brings the value into line, with the event if that moves it.
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float max) { SetRange(minValue, max); }
    void SetRange(float min, float max);
    bool HasWholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float NormalizedValue() const override { return InverseLerp(minValue, maxValue, Value()); }
    void SetNormalizedValue(float fraction) override { SetValue(Lerp(minValue, maxValue, fraction)); }

private:
    float constrain(float wanted) const override;
    void show() override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Reaches from the start of its parent to the value.
    Ref<Rect> fill;
};

/// Its value runs from 0 to 1.
class Scrollbar : public TrackControl {
public:
    static void Describe(Fields<Scrollbar>& fields);

    /// The handle's share of the track.
    float HandleSize() const { return handleSize; }
    void SetHandleSize(float share);

    float NormalizedValue() const override { return Value(); }
    void SetNormalizedValue(float fraction) override { SetValue(fraction); }

private:
    float constrain(float wanted) const override { return Clamp01(wanted); }
    float handleShare() const override { return handleSize; }

    float handleSize = 0.2f;
};

} // namespace engine::ui
