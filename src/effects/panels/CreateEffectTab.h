#pragma once

#include "effects/panels/AbstractEffectFunctionality.h"
#include "interface/panels/RideBasedTabGenerator.h"

class IRideCustomizationChanged;

/// The effects tab: a panel and a hidden holder of sub-panels for each kind of device on the active ride, wired by the
/// builder for that kind on its own object. It builds anew for another ride, and when a customization is confirmed.
class CreateEffectTab : public RideBasedTabGenerator {
public:
    static void Describe(engine::Fields<CreateEffectTab>& fields);

protected:
    void OnWake() override { abstractEffectList = FindComponents<AbstractEffectFunctionality>(); }
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;

private:
    void CustomizationChanged();
    void createEffects(const rides::Ride& ride);
    void createPanels(const EffectSpecifications& effects);
    void createPanelForEffect(const EffectSpecification& effect, const EffectSpecifications& effects);
    engine::Object& createPanelWithSlider(std::string_view name);
    engine::Object& createSubPanelHolder(std::string_view name);
    void createEmptyEffectsPanel() { createControl(*emptyEffectPanelPrefab); }

    /// A Button and a TabButtonState on its root; a localized title, a toggle and a slider below.
    engine::Ref<engine::Object> effectPanelPrefab;
    engine::Ref<engine::Object> emptyEffectPanelPrefab;
    /// A SubTabItem on its root. The target panel has the TabController.
    engine::Ref<engine::Object> subTabPanelHolderPrefab;
    /// A ToggleGroup on its root, and a title below.
    engine::Ref<engine::Object> subTabPanelPrefab;

    engine::Refs<AbstractEffectFunctionality> abstractEffectList;
    engine::Ref<IRideCustomizationChanged> customizatonChanged;
};
