/*
 * Hides parts of the interface in two ways. A button flips a flag that drives an animator and its
 * own caption, and a key combination flips the alpha of a list of canvas groups.
 */
#include "interface/hud/widgets/Hiders.h"

#include "engine/input/Input.h"
#include "interface/hud/Labels.h"

using namespace engine;

void HideRideButtonsButton::Describe(Fields<HideRideButtonsButton>& fields)
{
    fields.Required("targetAnimator", &HideRideButtonsButton::targetAnimator);
    fields.Optional("hidetext", &HideRideButtonsButton::hidetext);
    fields.Optional("showtext", &HideRideButtonsButton::showtext);
    fields.Optional("visibleState", &HideRideButtonsButton::visibleState);
    fields.Operation("ToggleState", &HideRideButtonsButton::ToggleState);
}

void HideRideButtonsButton::ToggleState()
{
    visibleState = !visibleState;
    applyState();
}

void HideRideButtonsButton::applyState()
{
    targetAnimator->SetBool("visible", visibleState);
    // The caption names what the next press will do, so it reads hidetext while the controls are
    // visible.
    ShowWords(FindInChildren<ui::Text>(), visibleState ? hidetext : showtext);
}

void KLT4_DebugHideUI::Describe(Fields<KLT4_DebugHideUI>& fields)
{
    fields.Required("canvasGroups", &KLT4_DebugHideUI::canvasGroups);
}

void KLT4_DebugHideUI::OnFrame()
{
    const Input& input = Use<Input>();
    // Acting on the release of F gives one flip per press, however long the keys are held. Control
    // must still be down at that moment.
    if (!input.Button(Key::LeftControl).held || !input.Button(Key::F).released)
        return;
    status = !status;
    for (ui::CanvasGroup* group : canvasGroups)
        if (group)
            group->SetAlpha(status ? 1 : 0);
}
