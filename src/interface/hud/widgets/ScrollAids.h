#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace ScrollRectExtensions {

/// The local position of the content at which the child's pivot lies on the scroll view's. It stops the view's motion.
engine::Vector2 GetSnapToPositionToBringChildIntoView(engine::ui::ScrollView& view, const engine::ui::Rect& child);

} // namespace ScrollRectExtensions

/// Says where the generated entries of a scroll view belong.
class ScrollViewContentSpecifier : public engine::Component {
public:
    static void Describe(engine::Fields<ScrollViewContentSpecifier>& fields);

    engine::Ref<engine::Transform> content;
};

/// Beside a scroll view: rolls it down to its end, as credits do.
class AutoScrollView : public engine::Component {
public:
    static void Describe(engine::Fields<AutoScrollView>& fields);

    /// Starts again from the top, if the tab around it is open.
    void ResetPosition();
    void StartScrolling();
    void StopScrolling() { scrolling.Stop(); }

protected:
    void OnStart() override;

private:
    engine::ui::ScrollView* scrollRect() const { return FindComponent<engine::ui::ScrollView>(); }
    engine::Routine scroll();

    /// In whole ways from top to bottom, per second.
    float scrollSpeed = 0;
    float acceleration = 0;
    /// 1 is the top.
    float positionPercent = 1;

    engine::RoutineHandle scrolling;
};
