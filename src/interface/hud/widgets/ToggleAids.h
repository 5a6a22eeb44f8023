#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Rect.h"

/// Folds a panel open and shut with a toggle.
class ToggleAreaButton : public engine::Component {
public:
    static void Describe(engine::Fields<ToggleAreaButton>& fields);

    bool IsPanelOpened() const { return panelToOpen->GetTransform().LocalScale().y == 1; }
    /// Does nothing before the start.
    void setPanelVisibility(bool open);

protected:
    void OnStart() override;

private:
    void setActivated(bool on);

    engine::Ref<engine::ui::Toggle> button;
    engine::Ref<engine::ui::Rect> panelToOpen;
    /// Zero stands for the panel's scale at the start.
    engine::Vector3 openedScale;
    engine::Vector3 closedScale{1, 0, 1};
    engine::Ease easeType = engine::Ease::InOutExpo;
    bool instantCloseOnStart = true;
    engine::Refs<ToggleAreaButton> otherAreasToCloseOnOpen;

    /// Forward closes.
    engine::Tween tween;
};

/// Serves the "all" and "none" buttons of a list of toggles.
class SetAllNoneInToggleGroup : public engine::Component {
public:
    static void Describe(engine::Fields<SetAllNoneInToggleGroup>& fields);

    void SetAll() { set(true); }
    void SetNone() { set(false); }
    void SetToggleGroup(engine::Refs<engine::ui::Toggle> group) { toggles = std::move(group); }

private:
    void set(bool on);

    engine::Refs<engine::ui::Toggle> toggles;
};

/// Turns clockwise while a toggle is on.
class RotateWhenToggleOn : public engine::Component {
public:
    static void Describe(engine::Fields<RotateWhenToggleOn>& fields);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::ui::Toggle> toggle;
    /// Degrees a second.
    float speed = 1;
};
