#pragma once

#include "engine/ui/controls/Slider.h"

namespace engine::ui {

/// Moves its content inside the content's parent, the viewport, by drag, fling, wheel and scroll bars, and keeps it
/// from leaving a gap. Content that fits lies where its pivot says, and its scroll bar is hidden.
class ScrollView : public Component, public IPointerHandler {
public:
    static void Describe(Fields<ScrollView>& fields);
    Status Validate() const override;

    Rect& Content() const { return *content; }
    Rect& Viewport() const { return *content->Parent(); }

    /// (0, 0) shows the content's lower left, (1, 1) its upper right. Setting it lays out first, so that it holds for
    /// content that was just added.
    Vector2 NormalizedPosition() const { return {positionAlong(0), positionAlong(1)}; }
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);
    /// Lays out, and scrolls as little as will show a part of the content; of one that is too large, its upper left.
    void BringIntoView(const Rect& part);

    /// Of the content after a fling, in units a second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }

    bool Takes(Gesture gesture) const override;
    void OnPointerDown(const Pointer&) override { velocity = {}; }
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { dragging = false; }
    void OnWheel(Vector2 notches) override;

protected:
    void OnWake() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool scrolls(int axis) const { return content && (axis == 0 ? horizontal : vertical); }
    /// The content as it lies in the viewport's plane.
    Rectangle contentBounds() const;
    /// By how much the content is longer than the viewport.
    float excess(int axis) const;
    float positionAlong(int axis) const;
    void moveTo(int axis, float position);
    /// Moves the content as far as it can go.
    void moveBy(Vector2 distance);
    void showBar(Scrollbar* bar, int axis);

    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;
    Ref<Scrollbar> horizontalBar;
    Ref<Scrollbar> verticalBar;
    /// Units for a notch of the wheel.
    float wheelStep = 56;

    Vector2 velocity;
    bool dragging = false;
    /// The pointer in the viewport's plane, and how far it has dragged in this frame.
    Vector2 grip;
    Vector2 dragged;
};

} // namespace engine::ui
