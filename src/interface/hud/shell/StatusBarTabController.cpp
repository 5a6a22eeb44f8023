/*
 * Keeps the arrows of the status bar in step with its buttons and tabs. At wake each button found
 * outside a tab item is wired to moveArrows(), and CloseTabs() turns arrows off after the base
 * class has closed the tabs. Both go through turn(), which picks the trigger.
 */
#include "interface/hud/shell/StatusBarTabController.h"

#include "engine/ui/controls/Control.h"
#include "interface/hud/Triggers.h"

using namespace engine;

void StatusBarTabController::Describe(Fields<StatusBarTabController>& fields)
{
    fields.Inherit<TabController>();
    fields.Optional("nameOfOpenTrigger", &StatusBarTabController::nameOfOpenTrigger);
    fields.Optional("nameOfCloseTrigger", &StatusBarTabController::nameOfCloseTrigger);
    fields.Optional("arrows", &StatusBarTabController::arrows);
    fields.Optional("arrow", &StatusBarTabController::arrow);
}

void StatusBarTabController::OnWake()
{
    TabController::OnWake();
    for (ui::Button* button : FindAllInChildren<ui::Button>())
        if (!button->FindInParents<TabItem>())
            button->OnClick.Subscribe(this, [this, button] { moveArrows(button->GetTransform()); });
}

void StatusBarTabController::moveArrows(const Transform& clicked)
{
    for (Animator* each : arrows) {
        if (!each)
            continue;
        // An arrow that has not moved yet is still in "Start", which counts as off, so its first
        // click turns it on.
        const bool wasOff = each->CurrentState() == "ArrowOff" || each->CurrentState() == "Start";
        // Only the clicked button's own arrow can turn on, and only if it was off; a second click
        // turns it off again.
        turn(each, each->GetTransform().Parent() == &clicked && wasOff);
    }
}

void StatusBarTabController::CloseTabs(Ref<TabItem> except)
{
    TabController::CloseTabs(except);
    if (arrow && arrow->CurrentState() == "ArrowOn")
        turn(arrow, false);
    // With no tab left open, no arrow may go on claiming one.
    if (!except)
        for (Animator* each : arrows)
            turn(each, false);
}

void StatusBarTabController::turn(Animator* animator, bool on) const
{
    ChooseTrigger(animator, on, nameOfOpenTrigger, nameOfCloseTrigger);
}
