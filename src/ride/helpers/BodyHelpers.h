#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
}

/// In each physics step, moves its object under another parent and back. It stays where it is in the world.
class ApplyParentPhysics : public engine::Component {
public:
    static void Describe(engine::Fields<ApplyParentPhysics>& fields);

protected:
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::Transform> tmpTarget;
};

/// Now and then changes the masses of bodies a little, so that like gondolas drift apart.
class RunningWeightRandomization : public engine::Component {
public:
    static void Describe(engine::Fields<RunningWeightRandomization>& fields);

protected:
    void OnStart() override;

private:
    engine::Routine vary(float seconds);

    /// The most that a mass differs from what it was at start, in kilograms.
    float absoluteDelta = 0.1f;
    float interval = 1;
    /// For each body, in each interval.
    float probability = 0.1f;
    engine::Refs<engine::RigidBody> rigidbodies;

    std::vector<float> initialWeights;
};

/// Gives a body that the player presses a random spin about the vertical. One in a scene serves all bodies.
class ClickToSpin : public engine::Component {
public:
    static void Describe(engine::Fields<ClickToSpin>& fields);

protected:
    void OnFrame() override;

private:
    /// About the most that it gives, in newton metre seconds.
    float torqueToApplyOnClick = 0;
    engine::LayerMask layerMask;
};

/// Sets the length of the physics step for as long as it exists.
class SetPhysicsForThisScene : public engine::Component {
public:
    static void Describe(engine::Fields<SetPhysicsForThisScene>& fields);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    float fixedTimeStep = 0.02f;

    float initalFixedTimeStep = 0;
};
