#pragma once

#include "ride/values/FloatValueProvider.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

class ISwitchable {
public:
    virtual ~ISwitchable() = default;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
    virtual bool IsTurnedOn() const = 0;

    /// Raised by every TurnOn and TurnOff, also when the state stays the same.
    engine::Event<bool> OnChangedState;
};

/// An engine's main switch: the input passes only while it is turned on.
class ActivatableElementValueDecorator : public FloatValueDecorator, public ISwitchable {
public:
    static void Describe(engine::Fields<ActivatableElementValueDecorator>& fields);

    void TurnOn() override { turn(true); }
    void TurnOff() override { turn(false); }
    bool IsTurnedOn() const override { return turnedOn; }

protected:
    float processValue(float value) override { return turnedOn ? value : turnedOffValue; }

private:
    void turn(bool on);

    float turnedOffValue = 0;
    bool turnedOn = false;
};

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
