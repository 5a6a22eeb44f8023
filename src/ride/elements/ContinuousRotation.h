#pragma once

#include "engine/scene/Component.h"

/// Spins its object at a steady speed, with no operator.
class ContinuousRotation : public engine::Component {
public:
    static void Describe(engine::Fields<ContinuousRotation>& fields);

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void turn();

    /// In local space.
    engine::Vector3 axis;
    bool inFixedUpdate = false;
    /// In degrees per second, for an axis of length 1.
    float speed = 1;
};
