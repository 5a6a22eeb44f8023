#pragma once

#include "ride/values/FloatValueProvider.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

/// Spreads an input of 0 to 1 over -1 to 1.
class PlusMinusValueProvider : public FloatValueDecorator {
protected:
    float processValue(float value) override { return engine::Lerp(-1.0f, 1.0f, value); }
};

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding

/// Lets a new value through only once it has stood still, so that a selector skips the positions it passes over.
class CommitInputWhenNotChanging : public rides::FloatValueDecorator {
public:
    static void Describe(engine::Fields<CommitInputWhenNotChanging>& fields);

protected:
    float processValue(float value) override;

private:
    /// In seconds of game time.
    float stableTime = 0;

    double lastChangeTime = 0;
    float valueToStabilize = 0;
    float lastStableValue = 0;
};
