/*
 * Wraps one solver body and translates between two points: callers give and get the pose of the
 * object's origin, while ODE keeps the centre of mass. Poses therefore add or take away the
 * rotated centre, and a new centre must come through SetCenter(), which keeps both sides in
 * agreement. Doze() adds up still time over its calls, and Wake() starts the count anew.
 */
#include "engine/physics/OdeBody.h"

namespace engine {
namespace {

/// In metres and radians a second; the rides' interlocks call twice this a standstill.
constexpr float StillSpeed = 0.005f;
constexpr float SecondsUntilSleep = 1;

} // namespace

OdeBody::OdeBody(dWorldID world, const Pose& pose) : body(dBodyCreate(world))
{
    dBodySetFiniteRotationMode(Id(), 1);
    SetPose(pose);
}

Pose OdeBody::GetPose() const
{
    const Quaternion rotation = ToQuaternion(dBodyGetQuaternion(Id()));
    // With the centre at (0, 1, 0) and ODE's position at (0, 5, 0), an unturned object has its
    // origin at (0, 4, 0).
    return {ToVector(dBodyGetPosition(Id())) - rotation * center, rotation};
}

void OdeBody::SetPose(const Pose& pose)
{
    const Vector3 position = pose * center;
    dBodySetPosition(Id(), position.x, position.y, position.z);
    dBodySetQuaternion(Id(), ToOde(pose.rotation).data());
}

Pose OdeBody::PoseAfter(float seconds) const
{
    const Vector3 spin = AngularVelocity();
    // The spin is about the world's axes, so its turn goes on the left. The centre flies straight
    // on, and the origin swings round it.
    const Quaternion rotation =
        Quaternion::AngleAxis(Degrees(spin.Length() * seconds), spin) * ToQuaternion(dBodyGetQuaternion(Id()));
    return {ToVector(dBodyGetPosition(Id())) + Velocity() * seconds - rotation * center, rotation};
}

void OdeBody::SetCenter(Vector3 newCenter)
{
    const Pose pose = GetPose();
    // Must precede the new pose, as ODE measures the point from the old centre. At 1 radian a
    // second about z, a centre moved 2 m along x gains 2 m/s along y.
    SetVelocities(VelocityAt(pose * newCenter), AngularVelocity());
    center = newCenter;
    SetPose(pose);
}

void OdeBody::SetMass(float kilograms, dMass shape)
{
    // Scales the inertia along with the mass: 0.4 at 1 kg becomes 20 at 50 kg.
    dMassAdjust(&shape, kilograms);
    dBodySetMass(Id(), &shape);
}

Vector3 OdeBody::VelocityAt(Vector3 worldPoint) const
{
    dVector3 velocity;
    dBodyGetPointVel(Id(), worldPoint.x, worldPoint.y, worldPoint.z, velocity);
    return ToVector(velocity);
}

void OdeBody::SetVelocities(Vector3 linear, Vector3 angular)
{
    dBodySetLinearVel(Id(), linear.x, linear.y, linear.z);
    dBodySetAngularVel(Id(), angular.x, angular.y, angular.z);
}

void OdeBody::AddImpulse(Vector3 linear, Vector3 angular)
{
    dMass mass;
    dBodyGetMass(Id(), &mass);
    dMatrix3 inverseInertia;
    dInvertPDMatrix(mass.I, inverseInertia, 3);
    dVector3 local, localSpin, spin;
    // The inertia is kept in the body's axes, so the angular impulse is turned into them, divided
    // by it, and turned back.
    dBodyVectorFromWorld(Id(), angular.x, angular.y, angular.z, local);
    dMultiply0_331(localSpin, inverseInertia, local);
    dBodyVectorToWorld(Id(), localSpin[0], localSpin[1], localSpin[2], spin);
    SetVelocities(Velocity() + linear / static_cast<float>(mass.mass), AngularVelocity() + ToVector(spin));
    Wake();
}

void OdeBody::Move(const Pose& from, const Pose& to, float seconds)
{
    SetPose(from);
    // The turn between the poses is about the world's axes, as ODE wants it, but in degrees: 90 in
    // half a second makes 3.14 radians a second.
    const Vector3 turn = (to.rotation * from.rotation.Inverse()).RotationVector();
    SetVelocities((to * center - from * center) / seconds, turn * (Radians(1) / seconds));
    Wake();
}

void OdeBody::Wake()
{
    stillSeconds = 0;
    dBodyEnable(Id());
}

void OdeBody::Sleep()
{
    SetVelocities({}, {});
    dBodyDisable(Id());
}

void OdeBody::Doze(float seconds)
{
    const bool still = Velocity().Length() < StillSpeed && AngularVelocity().Length() < StillSpeed;
    stillSeconds = still ? stillSeconds + seconds : 0;
    // A moving neighbour wakes it again, so it keeps its velocities and its count: a tree sleeps when its last body
    // does.
    if (stillSeconds >= SecondsUntilSleep)
        dBodyDisable(Id());
}

} // namespace engine
