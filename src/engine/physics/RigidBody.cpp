/*
 * Keeps a body's settings and hands the game's requests to a SimulatedBody, which is there from
 * OnEnable to OnDisable unless the body is kinematic. A setter stores its value and, if that is
 * new, notifies the simulated body, which wakes. Forces and impulses only add up in Pending until
 * the next step takes them. Without a simulated body, settings are still stored, but pushes are
 * dropped and velocities read as zero.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Dynamics.h"
#include "engine/physics/SimulatedBody.h"

namespace engine {
namespace {

constexpr float SmallestMass = 0.001f;

} // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields<RigidBody>& fields)
{
    fields.Optional("mass", &RigidBody::mass);
    fields.Optional("drag", &RigidBody::drag);
    fields.Optional("angularDrag", &RigidBody::angularDrag);
    fields.Optional("useGravity", &RigidBody::useGravity);
    fields.Optional("freezeRotation", &RigidBody::freezeRotation);
    fields.Optional("isKinematic", &RigidBody::isKinematic);
    fields.Optional("centerOfMass", &RigidBody::centerOfMass);
}

Status RigidBody::Validate() const
{
    // One sum tests all three: an infinite or NaN term spoils it, and opposite infinities add up
    // to NaN.
    if (!std::isfinite(mass + drag + angularDrag) || !centerOfMass.value_or(Vector3{}).IsFinite())
        return Fail("mass, drag and centerOfMass must be finite");
    if (mass < SmallestMass || drag < 0 || angularDrag < 0)
        return Fail("a body needs a mass of a gram or more, and no negative drag");
    return {};
}

template <class T>
void RigidBody::change(T& setting, const T& value)
{
    // Setting the same value again leaves a sleeping body asleep.
    if (std::exchange(setting, value) != value && simulated)
        simulated->NoteChange();
}

void RigidBody::SetMass(float kilograms)
{
    // The number becomes the x of a Vector3, so one check serves numbers and vectors. A mass of 0
    // is then raised to 0.001.
    if (accepts({kilograms}))
        change(mass, std::max(kilograms, SmallestMass));
}

Vector3 RigidBody::CenterOfMass() const
{
    if (centerOfMass)
        return *centerOfMass;
    return simulated ? simulated->ShapeCenter() : Vector3{};
}

void RigidBody::SetCenterOfMass(std::optional<Vector3> point)
{
    if (accepts(point.value_or(Vector3{})))
        change(centerOfMass, point);
}

void RigidBody::SetDrag(float perSecond)
{
    if (accepts({perSecond}))
        change(drag, std::max(perSecond, 0.0f));
}

void RigidBody::SetUseGravity(bool on)
{
    change(useGravity, on);
}

Vector3 RigidBody::Velocity() const
{
    // A missing simulated body counts as asleep, so the pointer is followed only when it is set.
    return IsSleeping() ? Vector3{} : simulated->Solid().Velocity();
}

void RigidBody::SetVelocity(Vector3 velocity)
{
    // A sleeping body's velocity reads as zero, so setting zero does not wake it.
    if (!simulated || !accepts(velocity) || velocity == Velocity())
        return;
    simulated->Solid().SetVelocities(velocity, AngularVelocity());
    simulated->Solid().Wake();
}

Vector3 RigidBody::AngularVelocity() const
{
    return IsSleeping() ? Vector3{} : simulated->Solid().AngularVelocity();
}

void RigidBody::AddForce(Vector3 newtons)
{
    if (simulated && accepts(newtons))
        simulated->Pending().force += newtons;
}

void RigidBody::AddImpulse(Vector3 newtonSeconds)
{
    if (simulated && accepts(newtonSeconds))
        simulated->Pending().impulse += newtonSeconds;
}

void RigidBody::AddAngularImpulse(Vector3 newtonMetreSeconds)
{
    if (simulated && accepts(newtonMetreSeconds))
        simulated->Pending().angularImpulse += newtonMetreSeconds;
}

bool RigidBody::IsSleeping() const
{
    return !simulated || !simulated->Solid().IsAwake();
}

void RigidBody::Sleep()
{
    if (simulated)
        simulated->Solid().Sleep();
}

void RigidBody::OnEnable()
{
    if (!isKinematic)
        simulated = Use<Dynamics>().Add(*this);
}

void RigidBody::OnDisable()
{
    // Dynamics is given the simulated body by reference, so this must come before the reset
    // destroys it.
    if (simulated)
        Use<Dynamics>().Remove(*simulated);
    simulated.reset();
}

bool RigidBody::accepts(Vector3 value) const
{
    if (!value.IsFinite() && badValue.First())
        Log::Error("{}: the body refuses a value that is not finite", Path());
    return value.IsFinite();
}

void ConstantForce::Describe(Fields<ConstantForce>& fields)
{
    fields.Optional("localForce", &ConstantForce::localForce);
}

void ConstantForce::OnPhysicsStep()
{
    // Pending is emptied after each step, so a lasting force is added anew each time, turned by
    // the object's present rotation.
    if (RigidBody* body = FindComponent<RigidBody>())
        body->AddForce(GetTransform().TransformDirection(localForce));
}

} // namespace engine
