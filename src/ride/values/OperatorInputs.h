#pragma once

#include "ride/values/FloatValueProvider.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

/// The head of a pipeline that a slider or a lever sets.
class SimpleFloatValueProvider : public FloatValueProvider {
public:
    static void Describe(engine::Fields<SimpleFloatValueProvider>& fields);

    float InputValue() const { return _inputValue; }
    /// Clamps to the range. A NaN is ignored.
    void SetInputValue(float value);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// Whether the input runs both ways.
    bool IsPlusMinus() const { return minValue < 0; }

    float Value() override { return _inputValue; }

    /// Raised only by a change.
    engine::Event<float> InputValueChanged;

private:
    float _inputValue = 0;
    float minValue = 0;
    float maxValue = 1;
};

/// The head of a pipeline that a switch sets. It yields 0 or 1.
class SimpleBoolValueProvider : public FloatValueProvider {
public:
    static void Describe(engine::Fields<SimpleBoolValueProvider>& fields);

    bool InputValue() const { return _inputValue; }
    void SetInputValue(bool value);

    float Value() override { return _inputValue ? 1 : 0; }

    /// Raised only by a change.
    engine::Event<bool> InputValueChanged;

private:
    bool _inputValue = false;
};

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
