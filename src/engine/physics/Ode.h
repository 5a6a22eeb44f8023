#pragma once

// Private to the physics module, like every header here whose name begins with Ode.
//
// Vectors and quaternions cross into ODE as they are: its formulas are the same as ours, and only the picture that one
// makes of the axes is left- or right-handed.

#include "engine/physics/Pose.h"

#include <ode/ode.h>

#include <array>
#include <memory>

namespace engine {

/// Owns an object of ODE's.
template <class Id, void (*Destroy)(Id)>
using OdeHandle = std::unique_ptr<std::remove_pointer_t<Id>, std::integral_constant<void (*)(Id), Destroy>>;

using OdeWorld = OdeHandle<dWorldID, dWorldDestroy>;
using OdeJoint = OdeHandle<dJointID, dJointDestroy>;

/// The softness of a constraint that is meant to be rigid; at 0 redundant constraints would have no solution.
constexpr double RigidSoftness = 1e-10;
/// The share of a constraint's error that one sub-step takes away.
constexpr double ErrorReduction = 0.8;

/// Readies the library for the rest of the process, and sends its messages to the log.
void StartOde();
OdeWorld MakeOdeWorld(Vector3 gravity);

inline Vector3 ToVector(const dReal* v)
{
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

inline Quaternion ToQuaternion(const dReal* q)
{
    return {static_cast<float>(q[1]), static_cast<float>(q[2]), static_cast<float>(q[3]), static_cast<float>(q[0])};
}

inline std::array<dReal, 4> ToOde(const Quaternion& q)
{
    return {q.w, q.x, q.y, q.z};
}

} // namespace engine
