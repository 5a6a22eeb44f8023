#pragma once

#include "engine/physics/Ode.h"

namespace engine {

/// A body in the solver. Its pose is that of the object's origin, though ODE keeps it at the centre of mass.
class OdeBody {
public:
    OdeBody(dWorldID world, const Pose& pose);

    dBodyID Id() const { return body.get(); }

    Pose GetPose() const;
    void SetPose(const Pose& pose);
    /// Where the body would be after moving on at its present velocities.
    Pose PoseAfter(float seconds) const;

    /// The centre of mass in the object's space. Joints to the body must be framed anew after a change.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 newCenter);
    /// `shape` gives the inertia about the centre of mass, at any mass.
    void SetMass(float kilograms, dMass shape);

    /// Of the centre of mass.
    Vector3 Velocity() const { return ToVector(dBodyGetLinearVel(Id())); }
    Vector3 VelocityAt(Vector3 worldPoint) const;
    /// Radians a second about the world's axes.
    Vector3 AngularVelocity() const { return ToVector(dBodyGetAngularVel(Id())); }
    void SetVelocities(Vector3 linear, Vector3 angular);
    void AddImpulse(Vector3 linear, Vector3 angular);

    /// For a kinematic body: puts it at `from`, with the velocities that reach `to` in the given time.
    void Move(const Pose& from, const Pose& to, float seconds);

    /// The solver itself wakes a body whose neighbour across a joint or contact is awake.
    bool IsAwake() const { return dBodyIsEnabled(Id()) != 0; }
    void Wake();
    /// Stops it, too.
    void Sleep();
    /// Counts the time that the body has been still, and puts it to sleep when that is long enough.
    void Doze(float seconds);

private:
    OdeHandle<dBodyID, dBodyDestroy> body;
    Vector3 center;
    float stillSeconds = 0;
};

} // namespace engine
