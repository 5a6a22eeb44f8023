#pragma once

#include "engine/animation/Animator.h"
#include "interface/hud/tabs/TabController.h"

/// The status bar's tabs. A click on one of its buttons flips the arrow under that button and turns the others off;
/// what the click does to the tabs is bound in content.
class StatusBarTabController : public TabController {
public:
    static void Describe(engine::Fields<StatusBarTabController>& fields);

    void CloseTabs(engine::Ref<TabItem> except = {}) override;

protected:
    void OnWake() override;
    /// No tab opens by itself.
    void OnEnable() override {}

private:
    void moveArrows(const engine::Transform& clicked);
    void turn(engine::Animator* animator, bool on) const;

    std::string nameOfOpenTrigger = "arrowOn";
    std::string nameOfCloseTrigger = "arrowOff";
    /// Each is a child of its button, and has the states "Start", "ArrowOn" and "ArrowOff".
    engine::Refs<engine::Animator> arrows;
    /// The one that closing the tabs turns off.
    engine::Ref<engine::Animator> arrow;
};
