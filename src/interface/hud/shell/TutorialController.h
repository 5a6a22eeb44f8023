#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/layout/Rect.h"

/// Shows an introduction at the first start, and hints while the first ride is operated. Leaving that ride ends the
/// tutorial for good.
class TutorialController : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialController>& fields);

protected:
    void OnWake() override;

private:
    void setHintsActive(bool active);
    void dismissHint(std::size_t index);
    void destroyTutorial();

    engine::Ref<engine::Object> introTutorial;
    engine::Ref<engine::ui::Button> introTutorialClose;
    engine::Refs<engine::ui::Rect> sidebarTutorials;
    /// Each dismisses the hint at its own index.
    engine::Refs<engine::ui::Button> sidebarButtons;
};
