/*
 * Opens and closes the in-game menu by scale, fades the settings panel, and leaves the ride for
 * the main menu. The menu has one tween that is made at the start and played in either direction,
 * while each settings fade makes a new tween and ends the one before. Toggle needs the tween from
 * OnStart.
 */
#include "flow/ingame/KLT4_InGameMenu.h"

#include "engine/ui/canvas/Canvas.h"
#include "flow/loading/LevelLoader.h"
#include "flow/loading/SceneNames.h"
#include "interface/hud/tabs/TabItem.h"

using namespace engine;

namespace {

constexpr float TweenSeconds = 0.5f;

} // namespace

void KLT4_InGameMenu::Describe(Fields<KLT4_InGameMenu>& fields)
{
    fields.Required("menuTransform", &KLT4_InGameMenu::menuTransform);
    fields.Required("settingsTransform", &KLT4_InGameMenu::settingsTransform);
    fields.Operation("Toggle", &KLT4_InGameMenu::Toggle);
    fields.Operation("OpenMainMenu", &KLT4_InGameMenu::OpenMainMenu);
    fields.Operation("OpenSettingsMenu", &KLT4_InGameMenu::OpenSettingsMenu);
    fields.Operation("CloseSettingsMenu", &KLT4_InGameMenu::CloseSettingsMenu);
}

void KLT4_InGameMenu::OnStart()
{
    // Set before the tween is made, so that it runs from nothing to full size and the menu starts
    // hidden.
    menuTransform->SetLocalScale(Vector3::Zero);
    openTween = TweenScale(*menuTransform, Vector3::One, TweenSeconds).SetEase(Ease::InOutExpo).Keep();
    openTween.Rewind();
}

void KLT4_InGameMenu::Toggle()
{
    // Records the direction, not whether the movement is done, so a second call during the tween
    // turns it round.
    isOpening = !isOpening;
    if (isOpening)
        openTween.PlayForward();
    else
        openTween.PlayBackward();
}

void KLT4_InGameMenu::OpenMainMenu()
{
    const std::string rideScene = Use<Scenes>().Active().Name();
    // Loading the menu is handed over as the follow-up to leaving the ride's scene.
    LevelLoader::LeaveScene(rideScene, [] { LevelLoader::Instance().loadLevel(SceneNames::Menu); });
}

void KLT4_InGameMenu::fadeSettings(bool visible)
{
    Object& panel = settingsTransform->GetObject();
    // The panel must be active to be seen fading, in as well as out. It is switched off at the end
    // of a fade out.
    panel.SetActive(true);
    ui::CanvasGroup& group = panel.FindOrAdd<ui::CanvasGroup>();
    // A fade still running the other way would pull at the same alpha.
    KillTweens(group);
    TweenProperty(group, &ui::CanvasGroup::Alpha, &ui::CanvasGroup::SetAlpha, visible ? 1.0f : 0.0f, TweenSeconds)
        .SetEase(Ease::InOutExpo)
        .OnComplete([&group, visible] {
            // Pointer blocking and interaction change when the fade is complete, and keep their
            // former state until then.
            group.SetBlocksPointer(visible);
            group.SetInteractable(visible);
            group.GetObject().SetActive(visible);
            // Tabs may be inactive as the panel appears, so these are searched too.
            if (TabItem* first = visible ? group.FindInChildren<TabItem>(Include::Inactive) : nullptr)
                first->Open();
        });
}
