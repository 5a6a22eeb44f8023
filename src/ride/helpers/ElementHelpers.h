#pragma once

#include "ride/elements/AbstractControlableRideElement.h"
#include "ride/values/OperatorInputs.h"

/// At start, sets an input and puts its element there at once. The float input wins when both are given.
class InitialValueSetter : public engine::Component {
public:
    static void Describe(engine::Fields<InitialValueSetter>& fields);

protected:
    void OnStart() override;

private:
    engine::Ref<rides::SimpleFloatValueProvider> floatValueProvider;
    engine::Ref<rides::SimpleBoolValueProvider> boolValueProvider;
    engine::Ref<rides::AbstractControlableRideElement> rideElement;
    float initialValue = 0;
};

/// Makes the element on its object move exactly with another.
class PushCurrentValueFromOtherElement : public engine::Component {
public:
    static void Describe(engine::Fields<PushCurrentValueFromOtherElement>& fields);
    engine::Status Validate() const override;

protected:
    void OnFrame() override;

private:
    engine::Ref<rides::AbstractControlableRideElement> sourceRideElement;
};
