/*
 * Sequences a tab's panel with the animations of its list entry. Open() and Close() each start a
 * routine that waits for the slide between the two halves, and both cancel the other's. The
 * entry's growth is a single tween, kept so that closing can play it backward.
 */
#include "interface/hud/tabs/SidebarTabItem.h"

#include "interface/hud/Triggers.h"

using namespace engine;

namespace {

constexpr float SlideSeconds = 0.5f;

} // namespace

void SidebarTabItem::Describe(Fields<SidebarTabItem>& fields)
{
    fields.Inherit<TabItem>();
    fields.Required("buttonToMove", &SidebarTabItem::buttonToMove);
    fields.Required("buttonLayoutElement", &SidebarTabItem::buttonLayoutElement);
    fields.Operation("Movebuttonin", &SidebarTabItem::Movebuttonin);
    fields.Operation("Movebuttonout", &SidebarTabItem::Movebuttonout);
    fields.Operation("Movebuttondown", &SidebarTabItem::Movebuttondown);
    fields.Operation("Movebuttonup", &SidebarTabItem::Movebuttonup);
    fields.Operation("ButtonDownAnimation", &SidebarTabItem::ButtonDownAnimation);
    fields.Operation("ButtonUpAnimation", &SidebarTabItem::ButtonUpAnimation);
}

void SidebarTabItem::OnStart()
{
    layoutElementToResize = buttonLayoutElement->FindComponent<ui::LayoutElement>();
}

void SidebarTabItem::Open()
{
    // Without this, a tab closed during the slide would still open its panel when the earlier wait
    // ran out.
    StopAllRoutines();
    StartRoutine(opening());
}

void SidebarTabItem::Close()
{
    StopAllRoutines();
    StartRoutine(closing());
}

Routine SidebarTabItem::opening()
{
    ButtonDownAnimation();
    Movebuttonin();
    // The panel waits until the entry has grown, which takes 0.2 seconds of this half second.
    co_await Seconds(SlideSeconds);
    TabItem::Open();
}

Routine SidebarTabItem::closing()
{
    // The panel closes first and the entry shrinks only after the wait, so the content is not cut
    // off while it closes.
    TabItem::Close();
    co_await Seconds(SlideSeconds);
    ButtonUpAnimation();
    Movebuttonout();
}

void SidebarTabItem::Movebuttonin()
{
    SwapTriggers(buttonToMove, "openbutton", "closebutton");
}

void SidebarTabItem::Movebuttonout()
{
    SwapTriggers(buttonToMove, "closebutton", "openbutton");
}

void SidebarTabItem::ButtonDownAnimation()
{
    // Rewinding has to come before the kill. It puts the height back to where the last growth
    // began, so reopening a half-closed entry does not take a partial height as its new start.
    minSizeTween.Rewind();
    minSizeTween.Kill();
    const ui::Rect* panel = secondChild();
    if (!panel || !layoutElementToResize)
        return;
    // The target is read from the second child now, so a later change of its height is not
    // followed. Keep() holds the finished tween for ButtonUpAnimation().
    minSizeTween = TweenProperty(*this, &SidebarTabItem::LayoutElementMinHeight,
                                 &SidebarTabItem::SetLayoutElementMinHeight, panel->Height(), 0.2f)
                       .OwnedBy(layoutElementToResize)
                       .Keep();
}
