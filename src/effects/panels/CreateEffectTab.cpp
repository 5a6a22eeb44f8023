/*
 * Builds the effects tab from the EffectSpecifications below the active ride. A new ride and a
 * changed customization both lead to createEffects, which deletes the old controls before it makes
 * a panel and a holder for each kind present. The builder for that kind then receives both,
 * together with the effects of all kinds, from which it picks its own.
 */
#include "effects/panels/CreateEffectTab.h"

#include "customization/editing/IRideCustomizationChanged.h"
#include "engine/content/Fields.h"
#include "engine/core/Names.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using namespace rides;

void CreateEffectTab::Describe(Fields<CreateEffectTab>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("effectPanelPrefab", &CreateEffectTab::effectPanelPrefab);
    fields.Required("emptyEffectPanelPrefab", &CreateEffectTab::emptyEffectPanelPrefab);
    fields.Required("subTabPanelHolderPrefab", &CreateEffectTab::subTabPanelHolderPrefab);
    fields.Required("subTabPanelPrefab", &CreateEffectTab::subTabPanelPrefab);
}

void CreateEffectTab::RideChanged(Ride& newActiveRide, Ride* oldRide)
{
    RideBasedTabGenerator::RideChanged(newActiveRide, oldRide);
    // Must happen before the pointer is replaced. Otherwise a customization of the previous ride
    // would still rebuild this tab.
    if (customizatonChanged)
        customizatonChanged->OnRideCustomizationChanged.Unsubscribe(this);
    // Null for a ride without this component; its tab is then rebuilt only through RideChanged.
    customizatonChanged = newActiveRide.FindComponent<IRideCustomizationChanged>();
    if (customizatonChanged)
        customizatonChanged->OnRideCustomizationChanged.Subscribe(this, &CreateEffectTab::CustomizationChanged);
    createEffects(newActiveRide);
}

void CreateEffectTab::CustomizationChanged()
{
    if (const Ride* ride = ActiveRideRegistrar::Instance().ActiveRide())
        createEffects(*ride);
}

void CreateEffectTab::createEffects(const Ride& ride)
{
    deleteOldControls();
    createPanels(ride.FindAllInChildren<EffectSpecification>());
}

void CreateEffectTab::createPanels(const EffectSpecifications& effects)
{
    // Only the first effect of its kind makes a panel. With fog, laser, fog, the third finds the
    // first at the front of its matches and is passed over, which gives two panels.
    for (const EffectSpecification* effect : effects)
        if (EffectsOfType(effects, effect->Type()).front() == effect)
            createPanelForEffect(*effect, effects);
    if (effects.empty())
        createEmptyEffectsPanel();
}

void CreateEffectTab::createPanelForEffect(const EffectSpecification& effect, const EffectSpecifications& effects)
{
    Object& panel = createPanelWithSlider(EnumName(effect.Type()));
    Object& holder = createSubPanelHolder(EnumName(effect.Type()));
    // The first builder of the matching type wins and ends the search. Without one, the panel and
    // its hidden holder remain, but nothing is wired to them.
    for (AbstractEffectFunctionality* builder : abstractEffectList)
        if (builder && builder->MyEffectType() == effect.Type())
            return builder->CreateFunctionality(panel, effects, holder, *subTabPanelPrefab);
}

Object& CreateEffectTab::createPanelWithSlider(std::string_view name)
{
    Object& panel = createControl(*effectPanelPrefab);
    panel.SetName(std::string(name));
    // The type's name serves both as the object's name and as the end of the translation term, so
    // renaming an enum value changes the term that is looked up.
    setLocalizedText(panel, fmt::format("Effects/{}", name));
    return panel;
}

Object& CreateEffectTab::createSubPanelHolder(std::string_view name)
{
    Object& holder = Instantiate(*subTabPanelHolderPrefab, TargetPanel());
    holder.SetName(fmt::format("{} options", name));
    // Stays hidden until something opens it, such as the button that letPanelOpenHolder wires.
    holder.SetActive(false);
    return holder;
}
