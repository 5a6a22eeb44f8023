#pragma once

#include "effects/shows/EffectSpecification.h"

using EffectSpecifications = engine::Refs<EffectSpecification>;

/// The specifications of one kind that still exist.
EffectSpecifications EffectsOfType(const EffectSpecifications& effects, EffectType type);

/// The component of that class beside each specification of one kind; a specification without one is left out.
template <class Device>
engine::Refs<Device> DevicesOf(const EffectSpecifications& effects, EffectType type)
{
    engine::Refs<Device> devices;
    for (const EffectSpecification* effect : EffectsOfType(effects, type)) {
        if (auto* device = effect->FindComponent<Device>())
            devices.emplace_back(device);
        else
            engine::Log::Warning("{} announces an effect, but lacks its device", effect->Path());
    }
    return devices;
}

/// Wires the effects tab's panel for one kind of device. It sits beside the CreateEffectTab.
class AbstractEffectFunctionality : public engine::Component {
public:
    virtual EffectType MyEffectType() const = 0;
    /// `effects` are all of the ride's, of every kind.
    void CreateFunctionality(engine::Object& panel, const EffectSpecifications& effects, engine::Object& subpanelHolder,
                             const engine::Object& subPanelPrefab);

protected:
    virtual void createPanelFunctionality(engine::Object& panel, const EffectSpecifications& effects) = 0;
    virtual void createSubPanelFunctionality(engine::Object& /*panel*/, const EffectSpecifications& /*effects*/,
                                             engine::Object& /*subPanelHolder*/,
                                             const engine::Object& /*subPanelPrefab*/)
    {
    }

    /// Lets the panel's button open and close the holder, and its arrow show which it is.
    static void letPanelOpenHolder(engine::Object& panel, engine::Object& subPanelHolder);
};
