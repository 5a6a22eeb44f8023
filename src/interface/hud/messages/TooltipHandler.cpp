/*
 * Opens a tooltip bubble at a target, sizes its panel to the text and closes it after a while. A
 * new target or text stops the running routines, resets the animator and starts show(); the same
 * pair again only renews lastShowTime, which the closing routine keeps polling. Closing forgets
 * the pair, so the same tooltip can open anew.
 */
#include "interface/hud/messages/TooltipHandler.h"

using namespace engine;

void TooltipHandler::Describe(Fields<TooltipHandler>& fields)
{
    fields.Required("tooltipItem", &TooltipHandler::tooltipItem);
    fields.Required("tooltipPanel", &TooltipHandler::tooltipPanel);
    fields.Required("tooltipText", &TooltipHandler::tooltipText);
    fields.Optional("openTriggerName", &TooltipHandler::openTriggerName);
    fields.Optional("closeTriggerName", &TooltipHandler::closeTriggerName);
}

Status TooltipHandler::Validate() const
{
    const Transform& bubble = tooltipItem->GetTransform();
    if (bubble.ChildCount() == 0 || !bubble.Child(0).FindComponent<Animator>())
        return Fail("the first child of tooltipItem needs an animator");
    return {};
}

Animator& TooltipHandler::tooltipItemToAnimate() const
{
    return *tooltipItem->GetTransform().Child(0).FindComponent<Animator>();
}

void TooltipHandler::ShowTooltip(ui::Rect& target, const std::string& text, float duration)
{
    // With a duration of 2, calls for the same tooltip at 0 and 1.5 seconds close it at 3.5. The
    // duration of the repeated call isn't used.
    if (&target != lastObject || text != lastText) {
        StopAllRoutines();
        ForceCloseTooltip(true);
        StartRoutine(show(target, text, duration));
    }
    // These are set after ForceCloseTooltip, which clears them.
    lastObject = target;
    lastText = text;
    lastShowTime = Time::Now();
}

// The target and the text are held by value, since the routine outlives the caller's arguments.
Routine TooltipHandler::show(Ref<ui::Rect> target, std::string text, float duration)
{
    co_await NextFrame();
    tooltipItemToAnimate().SetTrigger(openTriggerName);
    while (tooltipItemToAnimate().CurrentState() != "TooltipAnimation")
        co_await NextFrame();

    // A close trigger still pending would shut the bubble right after it opens.
    tooltipItemToAnimate().ResetTrigger(closeTriggerName);
    // The target may have been destroyed during the wait; the bubble then stays where it is.
    if (target)
        ChangeParent(*target);
    ChangeText(text);
    ToggleTooltip(duration);
}

void TooltipHandler::ChangeParent(const ui::Rect& target)
{
    // Only the position changes, not the parent. A target 100 wide with a pivot x of 0.5 gives the
    // local point (50, 0).
    tooltipItem->SetScreenPosition(target.ToScreen().Apply({target.Width() * target.Pivot().x, 0}));
}

void TooltipHandler::ChangeText(std::string_view text)
{
    tooltipText->SetText(text);
    FitTextSize();
}

void TooltipHandler::FitTextSize()
{
    StartRoutine(resizeNextFrame());
}

Routine TooltipHandler::resizeNextFrame()
{
    // The wait gives the layout a frame to fit the text's rect to the new words before it is
    // measured.
    co_await NextFrame();
    resizeTooltipPanel();
}

void TooltipHandler::resizeTooltipPanel()
{
    const ui::Rect& text = tooltipText->GetRect();
    // The text's offset counts as a margin on both sides: at x = 10 and 80 wide, the panel becomes
    // 100.
    tooltipPanel->SetWidth(std::abs(text.AnchoredPosition().x * 2) + text.Width());
}

void TooltipHandler::ToggleTooltip(float duration)
{
    tooltipItemToAnimate().SetTrigger(openTriggerName);
    // With UntilClosed no closing routine starts, so the bubble stays until ForceCloseTooltip or
    // another tooltip.
    if (duration != UntilClosed)
        StartRoutine(closeAfter(duration));
}

Routine TooltipHandler::closeAfter(float duration)
{
    while (Time::Now() - lastShowTime < duration)
        co_await NextFrame();
    tooltipItemToAnimate().SetTrigger(closeTriggerName);
    forget();
}

void TooltipHandler::ForceCloseTooltip(bool immediate)
{
    if (immediate) {
        tooltipItemToAnimate().Reset();
        forget();
    } else {
        // A duration of 0 ends the wait at once, but still closes by the trigger rather than by a
        // reset.
        StartRoutine(closeAfter(0));
    }
}

void TooltipHandler::forget()
{
    lastObject = nullptr;
    lastText.clear();
}

void IconTooltipHandler::Describe(Fields<IconTooltipHandler>& fields)
{
    fields.Inherit<TooltipHandler>();
    fields.Required("tooltipIcon", &IconTooltipHandler::tooltipIcon);
}

void IconTooltipHandler::resizeTooltipPanel()
{
    const ui::Rect& text = tooltipText->GetRect();
    // Here half the text's offset is added, and the icon's width: x = 40, a text of 80 and an icon
    // of 24 make 20 + 80 + 24 = 124.
    tooltipPanel->SetWidth(std::abs(text.LocalPosition().x * 0.5f) + text.Width() + tooltipIcon->GetRect().Width());
}
