#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

class ITooltipHandler {
public:
    /// The duration of a bubble that stays until it is closed.
    static constexpr float UntilClosed = -1;

    virtual ~ITooltipHandler() = default;
    virtual void ShowTooltip(engine::ui::Rect& target, const std::string& text, float duration) = 0;
};

/// A bubble that points at a control. Its text and place change once its animator, which sits on the bubble's first
/// child, has reached the state "TooltipAnimation".
class TooltipHandler : public engine::Component, public ITooltipHandler {
public:
    static void Describe(engine::Fields<TooltipHandler>& fields);
    engine::Status Validate() const override;

    /// Asking again for the bubble that is showing only prolongs it.
    void ShowTooltip(engine::ui::Rect& target, const std::string& text, float duration) override;
    /// `immediate` skips the closing animation.
    void ForceCloseTooltip(bool immediate);

    /// The steps of showing.
    void ChangeParent(const engine::ui::Rect& target);
    void ChangeText(std::string_view text);
    void FitTextSize();
    void ToggleTooltip(float duration);
    virtual void resizeTooltipPanel();

protected:
    engine::Ref<engine::ui::Rect> tooltipPanel;
    engine::Ref<engine::ui::Text> tooltipText;

private:
    engine::Animator& tooltipItemToAnimate() const;
    engine::Routine show(engine::Ref<engine::ui::Rect> target, std::string text, float duration);
    engine::Routine closeAfter(float duration);
    engine::Routine resizeNextFrame();
    void forget();

    engine::Ref<engine::ui::Rect> tooltipItem;
    std::string openTriggerName = "OpenTooltip";
    std::string closeTriggerName = "CloseTooltip";

    engine::Ref<engine::ui::Rect> lastObject;
    std::string lastText;
    double lastShowTime = 0;
};

/// A bubble with an icon beside its text.
class IconTooltipHandler : public TooltipHandler {
public:
    static void Describe(engine::Fields<IconTooltipHandler>& fields);

    void resizeTooltipPanel() override;

private:
    engine::Ref<engine::ui::Image> tooltipIcon;
};

/// The bubble of the ride's control panel.
class ControllTooltipHandler : public TooltipHandler {};
