/*
 * Rolls a scroll view down by itself, and computes where content has to stand to show a child.
 * StartScrolling picks up the view's present position, and a routine lowers it frame by frame
 * until it reaches 0. ResetPosition puts the view at the top before starting that routine anew.
 */
#include "interface/hud/widgets/ScrollAids.h"

#include "engine/ui/canvas/Canvases.h"
#include "interface/hud/tabs/TabItem.h"

using namespace engine;

Vector2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(ui::ScrollView& view, const ui::Rect& child)
{
    // Brings the layout up to date first, as the positions read below depend on it.
    ui::UpdateLayout();
    view.SetVelocity({});
    // With the viewport at 0 and the child at -250 in y, the content belongs at 250.
    return -(view.Viewport().LocalPosition() + child.LocalPosition());
}

void ScrollViewContentSpecifier::Describe(Fields<ScrollViewContentSpecifier>& fields)
{
    fields.Required("content", &ScrollViewContentSpecifier::content);
}

void AutoScrollView::Describe(Fields<AutoScrollView>& fields)
{
    fields.Required("scrollSpeed", &AutoScrollView::scrollSpeed);
    fields.Required("acceleration", &AutoScrollView::acceleration);
    fields.Optional("positionPercent", &AutoScrollView::positionPercent);
    fields.Operation("ResetPosition", &AutoScrollView::ResetPosition);
    fields.Operation("StartScrolling", &AutoScrollView::StartScrolling);
    fields.Operation("StopScrolling", &AutoScrollView::StopScrolling);
}

void AutoScrollView::OnStart()
{
    if (ui::ScrollView* view = scrollRect())
        view->SetVerticalPosition(positionPercent);
    else
        Log::Warning("{} has no scroll view to roll", Path());
}

void AutoScrollView::ResetPosition()
{
    const TabItem* tab = FindInParents<TabItem>(Include::Inactive);
    if (!tab || !tab->IsOpened() || !scrollRect())
        return;
    scrollRect()->SetVerticalPosition(1);
    StartScrolling();
}

void AutoScrollView::StartScrolling()
{
    // Ends an earlier roll, or two routines would lower the same position.
    StopScrolling();
    if (!scrollRect())
        return;
    positionPercent = scrollRect()->NormalizedPosition().y;
    scrolling = StartRoutine(scroll());
}

Routine AutoScrollView::scroll()
{
    float currentSpeed = 0;
    while (positionPercent > 0) {
        // With an acceleration of 0.1 and a scrollSpeed of 0.05, full speed is reached after half
        // a second, and the whole way takes about twenty seconds.
        currentSpeed = Clamp(currentSpeed + Time::Delta() * acceleration, 0.0f, scrollSpeed);
        positionPercent -= Time::Delta() * currentSpeed;
        scrollRect()->SetVerticalPosition(positionPercent);
        co_await NextFrame();
    }
}
