#pragma once

#include "effects/runninglights/SelectedRunningLightPrograms.h"
#include "interface/panels/RideBasedTabGenerator.h"

/// The running-light tab: for each running light of the active ride a panel, and a sub-panel that folds out below it.
/// They appear a frame after the ride. Only the on/off and strobe switches show a light's present state; the other
/// controls begin as authored. The target panel needs a TabController.
class LauflichtTabGenerator : public RideBasedTabGenerator {
public:
    static void Describe(engine::Fields<LauflichtTabGenerator>& fields);
    engine::Status Validate() const override;

protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;

private:
    engine::Routine build(engine::Ref<rides::Ride> ride);
    void buildPanels(AbstractRunningLight& light, SelectedRunningLightPrograms& programs);
    void wirePanel(const engine::Object& panel, AbstractRunningLight& light, SelectedRunningLightPrograms& programs);
    void wireSubPanel(const engine::Object& panel, AbstractRunningLight& light, SelectedRunningLightPrograms& programs);
    void listPrograms(engine::Transform& content, SelectedRunningLightPrograms& programs);

    /// Has a label, a slider, a button, a TabButtonState and the toggles "StateToggle" and "AutoToggle".
    engine::Ref<engine::Object> runningLightPanelPrefab;
    /// A toggle with a text.
    engine::Ref<engine::Object> runningLightPresetPrefab;
    /// A SubTabItem with "Content", "RepeatButton" and the toggles "DuringStrobeToggle", "CycleToggle" and
    /// "RandomToggle". "Content" may hold a SetAllNoneInToggleGroup.
    engine::Ref<engine::Object> runningLightSubPanelPrefab;
};
