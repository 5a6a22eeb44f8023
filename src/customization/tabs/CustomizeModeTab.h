#pragma once

#include "engine/ui/controls/Toggle.h"
#include "interface/hud/tabs/TabItem.h"

/// The display's customize mode as a tab, for a CustomizationTabCloseProxy to guard: closing it returns to operating.
class CustomizeModeTab : public TabItem {
public:
    static void Describe(engine::Fields<CustomizeModeTab>& fields)
    {
        fields.Required("controlToggle", &CustomizeModeTab::controlToggle);
    }

    void Close() override { controlToggle->SetOn(true); }

private:
    engine::Ref<engine::ui::Toggle> controlToggle;
};
