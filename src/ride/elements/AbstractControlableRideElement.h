#pragma once

#include "ride/values/FloatValueProvider.h"

namespace VLM::Simulations::KLT::RideControl {

class IControlableRideElement {
public:
    virtual ~IControlableRideElement() = default;
    /// What the pipeline asked for in the last step.
    virtual float TargetRelativeValue() const = 0;
    /// The smoothed value that drives the motion. It lands on the target exactly.
    virtual float CurrentRelativeValue() const = 0;
};

/// A moving part of a ride. In each frame, or in each physics step, it eases its current value towards the value of
/// its pipeline, and doUpdate turns that into motion. An element can itself head another element's pipeline.
class AbstractControlableRideElement : public ValueProviding::FloatValueProvider, public IControlableRideElement {
public:
    static void Describe(engine::Fields<AbstractControlableRideElement>& fields);

    float Value() override { return currentRelativeValue; }
    float TargetRelativeValue() const override { return targetRelativeValue; }
    float CurrentRelativeValue() const override { return currentRelativeValue; }
    /// Jumps to the value, and leaves the DampVelocity as it is.
    void OverrideCurrentRelativeValue(float value) { currentRelativeValue = value; }
    /// How fast the current value changes, per second.
    float DampVelocity() const { return _dampVelocity; }

    /// The last stage of the pipeline. Without one the current value stays where it is.
    FloatValueProvider* ValueProvider() const { return valueProvider; }
    void SetValueProvider(FloatValueProvider* provider) { valueProvider = provider; }
    /// Seconds of smoothing for each unit still to go. A change from 0 to 1 takes about 1.3 times as long.
    float TimeStretch() const { return timeStretch; }
    void SetTimeStretch(float seconds) { timeStretch = seconds; }

    bool InFixedUpdate() const { return inFixedUpdate; }
    /// The length of the element's own step, in seconds.
    float timeStep() const { return inFixedUpdate ? engine::Time::PhysicsStep() : engine::Time::Delta(); }

protected:
    void OnWake() final { onAwake(); }
    void OnFrame() final;
    void OnPhysicsStep() final;

    virtual void onAwake() {}
    /// Runs in every step, after the current value has moved.
    virtual void doUpdate() = 0;

private:
    void updateStep();

    float distanceWeightExponent = 1;
    bool inFixedUpdate = false;
    float timeStretch = 1;
    engine::Ref<FloatValueProvider> valueProvider;

    float _dampVelocity = 0;
    float targetRelativeValue = 0;
    float currentRelativeValue = 0;
};

/// Moves nothing: it only smooths a value for others to read.
class DummyControlableRideElement : public AbstractControlableRideElement {
protected:
    void doUpdate() override {}
};

} // namespace VLM::Simulations::KLT::RideControl
