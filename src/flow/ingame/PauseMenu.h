#pragma once

#include "engine/ui/controls/Toggle.h"

/// The menu of the walking fairground. The animator beside it has the triggers "pauseOpen" and "pauseClose".
/// Game time goes on behind it.
class PauseMenu : public engine::Component {
public:
    static void Describe(engine::Fields<PauseMenu>& fields);
    engine::Status Validate() const override;

    bool IsOpen() const { return pauseState; }
    void TogglePause();
    void DeselectAllButtons();
    void GoToMainMenu();

protected:
    void OnStart() override;

private:
    engine::Ref<engine::ui::Toggle> defaultTabButton;

    bool pauseState = false;
};
