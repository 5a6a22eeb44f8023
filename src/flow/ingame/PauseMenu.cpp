/*
 * Opens and closes the pause menu by flipping one flag and mirroring it into two animator
 * parameters, whether the Escape key or a registered operation asks for it. Opening ends by
 * switching on the default tab, closing by clearing the UI selection.
 */
#include "flow/ingame/PauseMenu.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "flow/loading/SceneNames.h"
#include "foundation/input/KeyboardInputProcessor.h"

using namespace engine;

void PauseMenu::Describe(Fields<PauseMenu>& fields)
{
    fields.Required("defaultTabButton", &PauseMenu::defaultTabButton);
    fields.Operation("TogglePause", &PauseMenu::TogglePause);
    fields.Operation("GoToMainMenu", &PauseMenu::GoToMainMenu);
}

Status PauseMenu::Validate() const
{
    if (!FindComponent<Animator>())
        return Fail("needs an Animator beside it");
    return {};
}

void PauseMenu::OnStart()
{
    KeyboardInputProcessor::Instance().UpdateKeyMapping(this, {.key = "Escape", .onKeyUp = [this] { TogglePause(); }});
}

void PauseMenu::TogglePause()
{
    pauseState = !pauseState;
    // A trigger that is still waiting for a transition to end would undo this one.
    Animator& pauseAnimator = *FindComponent<Animator>();
    pauseAnimator.SetBool("pauseOpen", pauseState);
    pauseAnimator.SetBool("pauseClose", !pauseState);
    if (!pauseState)
        return DeselectAllButtons();
    // Off and then on, so that the tab goes through a change even if it was still on from the last
    // opening.
    defaultTabButton->SetOn(false);
    defaultTabButton->SetOn(true);
}

void PauseMenu::DeselectAllButtons()
{
    Use<ui::Selection>().Clear();
}

void PauseMenu::GoToMainMenu()
{
    Use<Scenes>().Load(SceneNames::WayBack, LoadMode::Replace, Pace::AtOnce);
}
