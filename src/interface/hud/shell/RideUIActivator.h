#pragma once

#include "engine/ui/canvas/Canvas.h"

/// Slides the ride's controls in and out with the active ride. Left Control and K hide and show the whole display.
class RideUIActivator : public engine::Component {
public:
    static void Describe(engine::Fields<RideUIActivator>& fields);

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void followActiveRide();

    /// Carries the controls' animator and tab controller.
    engine::Ref<engine::Object> ControllGroupGui;
    std::string nameOfOpenTrigger = "openGui";
    std::string nameOfCLoseTrigger = "closeGui";
    /// Of the whole display.
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
};
