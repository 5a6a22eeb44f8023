#pragma once

#include "effects/panels/AbstractEffectFunctionality.h"
#include "ride/registry/Ride.h"

namespace engine::ui {
class Toggle;
}

/// A panel with a switch and a slider for the amount, which begin as the ride's first device stands. While that ride is
/// active, a key holds the switch on.
class AbstractEmitterEffectFunctionality : public AbstractEffectFunctionality {
protected:
    /// `key` names an input of content/config.lua.
    explicit AbstractEmitterEffectFunctionality(std::string key) : key(std::move(key)) {}

    void OnEnable() override;
    void OnDisable() override;

    template <class Device>
    void connect(engine::Object& panel, const EffectSpecifications& effects, float (Device::*amount)() const,
                 void (Device::*setAmount)(float));

private:
    void InstanceOnOnActiveRideChanged(rides::Ride* newRide, rides::Ride* oldRide);
    void createKeyboardMapping();
    void setEmitting(bool on);

    std::string key;
    /// Of the panel built last.
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<rides::Ride> ride;
};

class FogEffectFunctionality : public AbstractEmitterEffectFunctionality {
public:
    FogEffectFunctionality() : AbstractEmitterEffectFunctionality("Fog") {}

    EffectType MyEffectType() const override { return EffectType::FOG; }

protected:
    void createPanelFunctionality(engine::Object& panel, const EffectSpecifications& effects) override;
};

class FlamethrowerEffectFunctionality : public AbstractEmitterEffectFunctionality {
public:
    FlamethrowerEffectFunctionality() : AbstractEmitterEffectFunctionality("Flamethrower") {}

    EffectType MyEffectType() const override { return EffectType::FLAMETHROWER; }

protected:
    void createPanelFunctionality(engine::Object& panel, const EffectSpecifications& effects) override;
};
