#pragma once

#include "engine/ui/controls/Control.h"
#include "interface/hud/messages/TooltipHandler.h"
#include "interface/hud/shell/StatusBarTabController.h"

/// Where the walking player takes over the ride in range, and hands it back.
class StatusBarActivation : public engine::Component {
public:
    static void Describe(engine::Fields<StatusBarActivation>& fields);

    /// True from entering a ride here until leaving it.
    bool State() const { return state; }

    /// Enters the ride in range.
    void activateStatusBar();
    /// Leaves the ride, and then calls back. While there are unconfirmed edits to the ride's look it asks first, with
    /// the given warning or its own, and does nothing unless the operator agrees to lose them.
    void deactivateStatusBar(const std::optional<std::string>& warningMessage = {},
                             std::function<void()> discardCallback = {});
    void noRideInRange();

protected:
    void OnEnable() override;
    void OnStart() override { followRideInRange(); }
    void OnDisable() override;

private:
    void followRideInRange();
    void closeRide();
    void setTargetUsable(bool usable);
    engine::ui::Button* leaveButton() const { return iconTooltip->FindInChildren<engine::ui::Button>(); }
    engine::Animator* leaveBubble() const { return iconTooltip->FindInChildren<engine::Animator>(); }

    std::string activationTriggerName = "activate";
    std::string butonActivationTriggerName = "controllOn";
    std::string deactivationTriggerName = "deactivate";
    /// The enter button.
    engine::Ref<engine::ui::Button> activatorButton;
    engine::Ref<engine::Animator> animatorButton;
    /// The enter bubble.
    engine::Ref<TooltipHandler> textTooltip;
    /// The leave bubble, which holds the leave button.
    engine::Ref<IconTooltipHandler> iconTooltip;
    /// What both bubbles point at. A button on it works only while a ride is operated.
    engine::Ref<engine::ui::Rect> targetButton;
    engine::Ref<StatusBarTabController> TabController;

    bool state = false;
    engine::RoutineHandle shrinking;
    engine::Once noEditQueue;
};
