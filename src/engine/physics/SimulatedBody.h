#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/OdeBody.h"
#include "engine/physics/RigidBody.h"

namespace engine {

/// The running state of an enabled RigidBody that is not kinematic. Private to the physics module.
class SimulatedBody {
public:
    /// What the game has asked for since the last step.
    struct Pushes {
        Vector3 force;
        Vector3 impulse;
        Vector3 angularImpulse;
    };

    SimulatedBody(dWorldID world, RigidBody& owner);

    RigidBody& Owner() const { return owner; }
    OdeBody& Solid() { return solid; }
    Pushes& Pending() { return pending; }
    /// The centre of its colliders.
    Vector3 ShapeCenter() const;

    /// A setting of the owner has changed.
    void NoteChange();
    /// Whether a hinge places the object; if not, the body is free.
    void SetHinged(bool value) { hinged = value; }

    void TakeSettings();
    void BeginStep();
    void BeginSubStep(float seconds, dJointGroupID contacts);
    void EndSubStep();
    void EndStep(float seconds);

private:
    Refs<Collider> findColliders() const;
    dMass measure() const;
    void followTransform();
    void touch(const Collider& own, const Collider& other, dJointGroupID contacts);

    RigidBody& owner;
    OdeBody solid;
    Refs<Collider> colliders;
    std::optional<dMass> shape;
    Pushes pending;
    /// The transform as the body left it; any difference is the game's doing.
    Pose placed;
    bool changed = true;
    bool hinged = false;
    Once badPose;
};

} // namespace engine
