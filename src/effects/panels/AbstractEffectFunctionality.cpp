/*
 * Picks effects by kind and wires a panel's button to its holder of options. CreateFunctionality
 * runs the two hooks of the derived class, the panel first; letPanelOpenHolder is there for those
 * hooks to call.
 */
#include "effects/panels/AbstractEffectFunctionality.h"

#include "engine/ui/controls/Control.h"
#include "interface/hud/tabs/TabCompanions.h"
#include "interface/hud/tabs/Unfolding.h"

using namespace engine;

EffectSpecifications EffectsOfType(const EffectSpecifications& effects, EffectType type)
{
    EffectSpecifications matching = effects;
    // The null test must come first, since Type cannot be asked of a null entry.
    std::erase_if(matching, [type](const EffectSpecification* effect) { return !effect || effect->Type() != type; });
    return matching;
}

void AbstractEffectFunctionality::CreateFunctionality(Object& panel, const EffectSpecifications& effects,
                                                      Object& subpanelHolder, const Object& subPanelPrefab)
{
    createPanelFunctionality(panel, effects);
    createSubPanelFunctionality(panel, effects, subpanelHolder, subPanelPrefab);
}

void AbstractEffectFunctionality::letPanelOpenHolder(Object& panel, Object& subPanelHolder)
{
    auto* button = panel.FindComponent<ui::Button>();
    auto* tab = subPanelHolder.FindComponent<SubTabItem>();
    // CreateEffectTab has already hidden the holder by now, hence the search that includes
    // inactive objects.
    const Ref<TabController> tabs = subPanelHolder.FindInParents<TabController>(Include::Inactive);
    if (!button || !tab || !tabs)
        return Log::Warning("{} needs a button, and its holder a sub-tab under a tab controller", panel.Path());
    // The tab is the subscriber because the handler keeps a plain pointer to it. The controller is
    // held by a Ref and tested at each click.
    button->OnClick.Subscribe(tab, [tabs, tab] {
        if (tabs)
            ToggleAndReveal(*tabs, *tab);
    });
    // Has to precede the Close below, or the arrow would miss it.
    if (auto* arrow = panel.FindComponent<TabButtonState>())
        arrow->subscribeToTabItem(*tab);
    // This gives the arrow its first picture, so that only a panel that opens has one.
    tab->Close();
}
