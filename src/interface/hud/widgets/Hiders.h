#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/canvas/Canvas.h"

/// Lets a button put the ride's controls away, by the flag "visible" of their animator.
class HideRideButtonsButton : public engine::Component {
public:
    static void Describe(engine::Fields<HideRideButtonsButton>& fields);

    void ToggleState();

protected:
    void OnStart() override { applyState(); }

private:
    void applyState();

    engine::Ref<engine::Animator> targetAnimator;
    /// A localized label takes them as terms.
    std::string hidetext = "Hide buttons";
    std::string showtext = "Show buttons";
    bool visibleState = true;
};

/// Left Control and F hide and show some canvas groups.
class KLT4_DebugHideUI : public engine::Component {
public:
    static void Describe(engine::Fields<KLT4_DebugHideUI>& fields);

protected:
    void OnFrame() override;

private:
    engine::Refs<engine::ui::CanvasGroup> canvasGroups;
    bool status = true;
};
