/*
 * Enters the four colliders, the rigid body, the constant force and the hinge in the registry that
 * is passed in.
 */
#include "engine/physics/Register.h"

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void RegisterPhysicsClasses(ClassRegistry& classes)
{
    classes.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
    classes.Add<RigidBody, ConstantForce, HingeJoint>();
}

} // namespace engine
