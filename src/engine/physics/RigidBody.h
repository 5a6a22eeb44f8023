#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SimulatedBody;

/// Metres a second squared.
constexpr Vector3 Gravity{0, -9.81f, 0};

/// Lets physics move its object. With a HingeJoint it swings on that, and passes through everything. Without one it
/// is free: it falls, rests on colliders, and may be put elsewhere through its transform.
///
/// Its inertia, and its centre of mass unless one is given, come from the colliders in and below its object as they
/// are at its first physics step; without any it is a cube of one metre about its origin. A body at rest sleeps, and
/// any change wakes it. Values that are not finite are refused and logged.
class RigidBody : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);
    Status Validate() const override;
    RigidBody();
    ~RigidBody() override;

    /// Kilograms; a gram at the least.
    float Mass() const { return mass; }
    void SetMass(float kilograms);
    /// In metres along the object's axes.
    Vector3 CenterOfMass() const;
    /// Without a point, the colliders decide again.
    void SetCenterOfMass(std::optional<Vector3> point);

    /// The share of its velocity that it loses in a second, roughly.
    float Drag() const { return drag; }
    void SetDrag(float perSecond);
    float AngularDrag() const { return angularDrag; }
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool on);
    /// The game alone turns such a body, as it does a walker.
    bool IsRotationFrozen() const { return freezeRotation; }

    /// Of the centre of mass, in metres a second.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians a second about the world's axes.
    Vector3 AngularVelocity() const;

    /// These act in the next physics step, in world space and at the centre of mass.
    void AddForce(Vector3 newtons);
    void AddImpulse(Vector3 newtonSeconds);
    void AddAngularImpulse(Vector3 newtonMetreSeconds);

    bool IsSleeping() const;
    void Sleep();

    /// For the physics module; null while the body is kinematic or disabled.
    SimulatedBody* Simulated() const { return simulated.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool accepts(Vector3 value) const;
    template <class T>
    void change(T& setting, const T& value);

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;
    bool isKinematic = false;
    std::optional<Vector3> centerOfMass;

    std::unique_ptr<SimulatedBody> simulated;
    mutable Once badValue;
};

/// Pushes the body on its object in every physics step.
class ConstantForce : public Component {
public:
    static void Describe(Fields<ConstantForce>& fields);

    /// Newtons along the object's own axes.
    void SetLocalForce(Vector3 newtons) { localForce = newtons; }

protected:
    void OnPhysicsStep() override;

private:
    Vector3 localForce;
};

} // namespace engine
