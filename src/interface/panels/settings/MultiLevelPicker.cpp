/*
 * Numbers a row of buttons and turns a click on one into the picker's value, which it passes to
 * the animators and then announces.
 */
#include "interface/panels/settings/MultiLevelPicker.h"

#include "engine/animation/Animator.h"
#include "engine/core/Living.h"

using namespace engine;

void MultiLevelPicker::setButtons(Refs<ui::Button> row)
{
    // The old row is released first, so its buttons can no longer set the value.
    for (ui::Button& button : Living(buttons))
        button.OnClick.Unsubscribe(this);
    buttons = std::move(row);

    int index = 0;
    for (ui::Button& button : Living(buttons)) {
        IdReference& reference = button.GetObject().FindOrAdd<IdReference>();
        reference.Id = index++;
        button.OnClick.Subscribe(this, [this, &reference] { SetValue(reference.Id); });
    }
}

void MultiLevelPicker::SetValue(int index)
{
    value = index;
    for (const ui::Button& button : Living(buttons)) {
        Animator* animator = button.FindComponent<Animator>();
        if (!animator)
            continue;
        // A trigger still waiting in the animator could otherwise pull the button out of the look
        // that the flag gives it.
        for (const std::string_view trigger : {ui::StateTrigger::Highlighted, ui::StateTrigger::Normal})
            if (animator->HasParameter(trigger))
                animator->ResetTrigger(trigger);
        animator->SetBool("Selected", button.FindComponent<IdReference>()->Id == index);
    }
    OnValueChanged.Raise();
}
