#pragma once

#include "engine/animation/Curve.h"
#include "ride/elements/MotorRideElement.h"
#include "ride/elements/RideElementGUISpecification.h"

class FogMachine;

/// Lets the draught of one of its ride's motors push the fog of all the ride's machines. On a ride without that
/// motor it does nothing, and once it has been found disabled it stays idle.
class AbstractFogEffecter : public engine::Component {
public:
    static void Describe(engine::Fields<AbstractFogEffecter>& fields);

protected:
    void OnStart() override;

    virtual rides::ElementType motorType() const = 0;
    virtual float pushStrength(const rides::MotorRideElement& motor) const = 0;
    virtual engine::Wait nextPush() const = 0;

private:
    engine::Routine push(engine::Ref<rides::MotorRideElement> targetMotor, engine::Refs<FogMachine> fogMachines);

    /// The share of the push that a particle gets over its life.
    engine::Curve curve;
};

/// Pushes with the speed of the main engine.
class CircularFogEffecter : public AbstractFogEffecter {
public:
    static void Describe(engine::Fields<CircularFogEffecter>& fields);

protected:
    rides::ElementType motorType() const override { return rides::ElementType::MAIN_ENGINE; }
    float pushStrength(const rides::MotorRideElement& motor) const override;
    engine::Wait nextPush() const override { return engine::Seconds(0.5f); }

private:
    float spinEffectFactor = 0.1f;
};

/// Pushes with the speed of the arm, while that is within 30 degrees of the bottom.
class SwingEffecter : public AbstractFogEffecter {
public:
    static void Describe(engine::Fields<SwingEffecter>& fields);

protected:
    rides::ElementType motorType() const override { return rides::ElementType::ARM; }
    float pushStrength(const rides::MotorRideElement& motor) const override;
    engine::Wait nextPush() const override { return engine::NextPhysicsStep(); }

private:
    float spinEffectMultiple = 1;
};
