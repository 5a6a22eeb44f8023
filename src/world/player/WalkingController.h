#pragma once

#include "engine/input/Key.h"
#include "engine/rigs/FirstPersonLook.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// A walker's speeds, in metres a second.
class WalkingSpeeds {
public:
    static void Describe(engine::Fields<WalkingSpeeds>& fields);

    /// Picks the speed for the two walking axes; without input it stays. `pace` scales all but strafing.
    void UpdateDesiredTargetSpeed(engine::Vector2 input, float pace = 1);
    float CurrentTargetSpeed() const { return currentTargetSpeed; }
    bool Running() const { return running; }

private:
    float ForwardSpeed = 8;
    float BackwardSpeed = 4;
    float StrafeSpeed = 4;
    float RunMultiplier = 2;
    engine::Key RunKey = engine::Key::LeftShift;

    float currentTargetSpeed = 8;
    bool running = false;
};

/// What the two ways of walking share: the camera, the look by dragging, and the walking axes.
class WalkingController : public engine::Component {
public:
    static void Describe(engine::Fields<WalkingController>& fields);

    engine::Camera* Cam() const { return cam; }
    static bool rotationAllowed();
    /// Call it after turning the walker or its camera, so that the look goes on from there.
    void RecalibrateRotations();

protected:
    /// "Horizontal" and "Vertical".
    static engine::Vector2 GetInput();
    void rotateView();
    /// Where the input leads as seen through the camera, along the ground: a unit vector, or zero.
    engine::Vector3 walkingDirection(engine::Vector2 input, engine::Vector3 groundNormal) const;

    void OnStart() override { RecalibrateRotations(); }

private:
    engine::Ref<engine::Camera> cam;
    engine::FirstPersonLook mouseLook;
};
