#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// The menu over a ticket's ride: the settings, and the way back to the main menu.
class KLT4_InGameMenu : public engine::Component {
public:
    static void Describe(engine::Fields<KLT4_InGameMenu>& fields);

    /// A menu that is still opening or closing turns back from where it is.
    void Toggle();
    void OpenMainMenu();
    void OpenSettingsMenu() { fadeSettings(true); }
    void CloseSettingsMenu() { fadeSettings(false); }

protected:
    void OnStart() override;

private:
    void fadeSettings(bool visible);

    engine::Ref<engine::Transform> menuTransform;
    /// It has a canvas group.
    engine::Ref<engine::Transform> settingsTransform;

    engine::Tween openTween;
    bool isOpening = false;
};
