#pragma once

#include "engine/physics/Collider.h"

/// Flies its object with the arrow keys, within a box.
class FreeCamMovement : public engine::Component {
public:
    static void Describe(engine::Fields<FreeCamMovement>& fields);

protected:
    void OnPhysicsStep() override;

private:
    /// Up and Down fly along its forward axis.
    engine::Ref<engine::Transform> CamObject;
    /// Only its bounding box counts, so it may be disabled.
    engine::Ref<engine::Collider> MovementBoundary;
    /// Metres a second.
    int Speed = 10;
};

/// Draws a transform that has left the box collider beside it back to where it last was inside, ever faster.
/// The box stays where it was at the start.
class ClampTransformInBounds : public engine::Component {
public:
    static void Describe(engine::Fields<ClampTransformInBounds>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Transform> transformToClamp;

    engine::Bounds bounds;
    engine::Vector3 lastSafePosition;
    float lerpTime = 0;
};
