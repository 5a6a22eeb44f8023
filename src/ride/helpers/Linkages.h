#pragma once

#include "engine/animation/Curve.h"
#include "foundation/core/SteppedHelper.h"

namespace engine {
class HingeJoint;
}

/// A gear: turns its object by a multiple of what the source has turned, beginning with the source's whole angle.
/// The source's step from 360° to 0° counts as a turn back, which only a whole ratio hides.
class ApplyRotationWithRatio : public engine::Component {
public:
    static void Describe(engine::Fields<ApplyRotationWithRatio>& fields);
    engine::Status Validate() const override;

protected:
    void OnLateFrame() override;

private:
    engine::Ref<engine::Transform> source;
    /// Which of the source's local Euler angles: 0 is x, 1 is y, 2 is z.
    int inputAxis = 0;
    engine::Vector3 outputAxis;
    float ratio = 0;

    engine::Vector3 lastInputRotation;
};

/// Carries a crown on an eccentric: its object sits on the eccentric's end, and the crown turns with the main arm, less
/// the eccentric's own turn. It works late in each frame, or in each physics step.
class ExzentrerKranzTransform : public engine::Component {
public:
    static void Describe(engine::Fields<ExzentrerKranzTransform>& fields);

protected:
    void OnLateFrame() override;
    void OnPhysicsStep() override;

private:
    void follow();

    engine::Ref<engine::Transform> armRotor;
    engine::Ref<engine::Transform> exzentrerMotor;
    engine::Ref<engine::Transform> exzentrerTargetPosition;
    engine::Ref<engine::Transform> kranzRotator;
    bool inFixedUpdate = false;
    /// Euler angles that are taken off the crown's.
    engine::Vector3 counterRotation;
};

/// An elbow: turns its object until two points are as far apart as they were at start. Turning forward about the axis
/// must bring them closer.
class KeepDistanceByRotatingObject : public SteppedHelper {
public:
    static void Describe(engine::Fields<KeepDistanceByRotatingObject>& fields);
    engine::Status Validate() const override;

protected:
    void OnStart() override;
    void doStep() override;

private:
    float distance() const;

    engine::Vector3 axisToRotateAround = engine::Vector3::Right;
    /// The error that is left alone, in metres.
    float distanceFreedom = 0.01f;
    engine::Ref<engine::Transform> fixPoint1;
    engine::Ref<engine::Transform> fixPoint2;

    float initalDistance = 0;
};

/// Points each half of a hydraulic cylinder at the other's mount.
class MovableHydraulik : public engine::Component {
public:
    static void Describe(engine::Fields<MovableHydraulik>& fields);

    /// The barrel and the rod, which slide into each other.
    const engine::Transform* Outer() const { return outer.Get(); }
    const engine::Transform* Inner() const { return inner.Get(); }

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Transform> outer;
    engine::Ref<engine::Transform> outerJoint;
    engine::Ref<engine::Transform> inner;
    engine::Ref<engine::Transform> innerJoint;
};

/// A cam: shifts an object along its parent's y axis, one way while a hinge is upright and the other while it is level.
class ShiftObjectDependingOnAngle : public engine::Component {
public:
    static void Describe(engine::Fields<ShiftObjectDependingOnAngle>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// The share of the shift, by angle. The cam's own keys are added to it.
    engine::Curve curve;
    engine::Ref<engine::HingeJoint> hingeJoint;
    engine::Ref<engine::Transform> objectToShift;
    float shiftOnYAxis = -1;

    engine::Vector3 initialPosition;
};
