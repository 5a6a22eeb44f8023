#pragma once

#include "engine/scene/Component.h"
#include "ride/Namespaces.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

/// A stage of a value pipeline: the chain that leads from an operator's input to the element that it moves. Nothing
/// is pushed down the chain. Reading a stage pulls the value through all stages before it.
class FloatValueProvider : public engine::Component {
public:
    /// A relative value: 0 to 1, or -1 to 1 for what runs both ways. Each read advances the stages that keep state.
    virtual float Value() = 0;
    /// A factor on the smoothing time of the element that reads the pipeline.
    virtual float AccelerationIntervalFactor() const { return 1; }
};

/// A stage that changes the value of the stage before it. While it is disabled the value passes untouched.
class FloatValueDecorator : public FloatValueProvider {
public:
    static void Describe(engine::Fields<FloatValueDecorator>& fields);

    FloatValueProvider* Input() const { return input; }

    /// A missing input is logged, and counts as 0.
    float Value() override;
    float AccelerationIntervalFactor() const override;

protected:
    virtual float processValue(float value) = 0;

private:
    engine::Ref<FloatValueProvider> input;
    engine::Once missingInput;
};

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
