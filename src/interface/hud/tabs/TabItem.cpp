/*
 * Shows and hides the panel of a tab and raises events around the change. Toggle chooses between
 * Open and Close by the isOpened flag, which both of them set last. A plain tab plays its panel's
 * animator or fades a canvas group, while a SubTabItem switches its whole object. The proxy puts a
 * question before the closing and otherwise passes it on.
 */
#include "interface/hud/tabs/TabItem.h"

#include "interface/hud/Triggers.h"

using namespace engine;

void TabItem::Describe(Fields<TabItem>& fields)
{
    fields.Optional("isOpened", &TabItem::isOpened);
    fields.Optional("panelToOpen", &TabItem::panelToOpen);
    fields.Optional("canvasGroup", &TabItem::canvasGroup);
    fields.Operation("Open", &TabItem::Open);
    fields.Operation("Close", &TabItem::Close);
    fields.Operation("Toggle", &TabItem::Toggle);
}

void TabItem::OnStart()
{
    if (!panelToOpen)
        panelToOpen = secondChild();
    canvasGroup = FindComponent<ui::CanvasGroup>();
}

ui::Rect* TabItem::secondChild() const
{
    return GetTransform().ChildCount() > 1 ? GetTransform().Child(1).FindComponent<ui::Rect>() : nullptr;
}

void TabItem::Open()
{
    BeforeTabOpen.Raise();
    showPanel(true);
    OnTabStateChanged.Raise(true);
    isOpened = true;
}

void TabItem::Close()
{
    OnTabStateWillChange.Raise(false);
    showPanel(false);
    OnTabStateChanged.Raise(false);
    isOpened = false;
}

void TabItem::Toggle()
{
    if (isOpened)
        Close();
    else
        Open();
}

void TabItem::showPanel(bool shown)
{
    // Without a panel nothing is shown or faded, but the events and the flag of Open and Close
    // still run their course.
    if (!panelToOpen)
        return;
    if (Animator* animator = panelToOpen->FindComponent<Animator>()) {
        ChooseTrigger(animator, shown, "OnClick", "closepanel");
    } else if (ui::CanvasGroup* group = canvasGroup) {
        // The pointer is refused as soon as a fade out starts, and admitted only when a fade in is
        // complete, so a half-faded group takes no clicks.
        const auto admitPointer = [group, shown] {
            group->SetBlocksPointer(shown);
            group->SetInteractable(shown);
        };
        // Ends a fade that may still be running, or the old and the new one would both set the
        // alpha.
        fade.Kill();
        fade = TweenProperty(*group, &ui::CanvasGroup::Alpha, &ui::CanvasGroup::SetAlpha, shown ? 1.0f : 0.0f, 0.25f);
        if (shown)
            fade.OnComplete(admitPointer);
        else
            fade.OnStart(admitPointer);
    }
}

void SubTabItem::Describe(Fields<SubTabItem>& fields)
{
    fields.Inherit<TabItem>();
    fields.Optional("activeFont", &SubTabItem::activeFont);
    fields.Optional("inactiveFont", &SubTabItem::inactiveFont);
    fields.Optional("textToBold", &SubTabItem::textToBold);
}

void SubTabItem::show(bool shown)
{
    GetObject().SetActive(shown);
    // The flag changes before the event here. Neither BeforeTabOpen nor OnTabStateWillChange is
    // raised on this path.
    SetIsOpened(shown);
    OnTabStateChanged.Raise(shown);
    if (textToBold)
        textToBold->SetFont(shown ? activeFont : inactiveFont);
}

void AbstractTabItemProxy::Describe(Fields<AbstractTabItemProxy>& fields)
{
    fields.Required("tabToProxy", &AbstractTabItemProxy::tabToProxy);
    fields.Operation("Close", &AbstractTabItemProxy::Close);
}

void AbstractTabItemProxy::Close()
{
    if (!tabToProxy)
        return;
    if (allowedToClose())
        tabToProxy->Close();
    else
        actionWhenNotAllowed(*tabToProxy);
}
