/*
 * Runs one RigidBody as an ODE body. For a free body, BeginStep takes over a transform that the
 * game has changed, and EndSubStep writes the solver's pose back and notes it in `placed`, by
 * which the next change is recognised. Pushes gather in `pending`, act in BeginStep and
 * BeginSubStep, and are cleared by EndStep. A hinged body skips the exchange of poses and the
 * contacts.
 */
#include "engine/physics/SimulatedBody.h"

#include "engine/physics/ColliderSet.h"
#include "engine/physics/OdeShape.h"

namespace engine {
namespace {

constexpr double Friction = 0.6;
/// The side of a cube whose inertia no contact can turn, in metres.
constexpr float UnturnableSize = 1e4f;

// The total mass is 1, so the inertia about each axis is side² / 6: about 0.17 for a side of 1,
// and 1.7e7 for 1e4.
dMass cube(float side)
{
    dMass mass;
    dMassSetBoxTotal(&mass, 1, side, side, side);
    return mass;
}

} // namespace

SimulatedBody::SimulatedBody(dWorldID world, RigidBody& owner) : owner(owner), solid(world, {})
{
    followTransform();
}

Vector3 SimulatedBody::ShapeCenter() const
{
    // Until the first TakeSettings has stored a shape, each call measures the colliders afresh.
    return ToVector((shape ? *shape : measure()).c);
}

void SimulatedBody::NoteChange()
{
    changed = true;
    solid.Wake();
}

void SimulatedBody::TakeSettings()
{
    if (!std::exchange(changed, false))
        return;
    // Done once: colliders that are added later change neither the inertia nor the contacts.
    if (!shape) {
        colliders = findColliders();
        shape = measure();
    }
    dMass centered = *shape;
    // ODE wants a body's inertia about its centre of mass, so that centre is moved to the origin:
    // one at (0, 0.5, 0) is shifted by (0, -0.5, 0).
    dMassTranslate(&centered, -shape->c[0], -shape->c[1], -shape->c[2]);
    solid.SetMass(owner.Mass(), owner.IsRotationFrozen() ? cube(UnturnableSize) : centered);
    if (owner.CenterOfMass() != solid.Center())
        solid.SetCenter(owner.CenterOfMass());
    dBodySetGravityMode(solid.Id(), owner.UsesGravity());
}

void SimulatedBody::BeginStep()
{
    // A hinge writes the transform for display, ahead of the solver by the lag. Following it would
    // feed that back into the simulation.
    if (!hinged)
        followTransform();
    if (pending.impulse != Vector3::Zero || pending.angularImpulse != Vector3::Zero)
        solid.AddImpulse(pending.impulse, pending.angularImpulse);
    if (pending.force != Vector3::Zero)
        solid.Wake();
}

void SimulatedBody::BeginSubStep(float seconds, dJointGroupID contacts)
{
    if (!solid.IsAwake())
        return;
    // ODE clears its forces after each world step, so the force is added in every sub-step, while
    // BeginStep applies the impulses once.
    dBodyAddForce(solid.Id(), pending.force.x, pending.force.y, pending.force.z);
    // Dividing can slow a body but never reverse it: a drag of 100 over 0.02 s leaves a third of
    // the velocity, where multiplying by 1 - 2 would turn it round.
    solid.SetVelocities(solid.Velocity() / (1 + owner.Drag() * seconds),
                        owner.IsRotationFrozen() ? Vector3{}
                                                 : solid.AngularVelocity() / (1 + owner.AngularDrag() * seconds));
    if (hinged)
        return;
    for (const Collider* own : colliders) {
        if (!own || !own->IsActiveAndEnabled() || !own->Shape())
            continue;
        const Bounds bounds = own->WorldBounds();
        for (const ColliderSet::Entry& entry : Use<ColliderSet>().Entries()) {
            const Collider& other = *entry.collider;
            if (!other.IsTrigger() && other.Shape() && bounds.Intersects(other.WorldBounds()) && other.Body() != &owner)
                touch(*own, other, contacts);
        }
    }
}

void SimulatedBody::EndSubStep()
{
    if (hinged || !solid.IsAwake())
        return;
    Transform& transform = owner.GetTransform();
    const Pose pose = solid.GetPose();
    transform.SetPosition(pose.position);
    if (!owner.IsRotationFrozen())
        transform.SetRotation(pose.rotation);
    // Read back from the transform, since a frozen rotation is not written and rounding could make
    // it differ from `pose`. Either would look like a move by the game.
    placed = Pose::Of(&transform);
}

void SimulatedBody::EndStep(float seconds)
{
    pending = {};
    solid.Doze(seconds);
}

Refs<Collider> SimulatedBody::findColliders() const
{
    Refs<Collider> found = owner.FindAllInChildren<Collider>();
    std::erase_if(found, [&](const Collider* collider) {
        // A collider below this object may belong to another body, which then counts it instead.
        return !collider->IsEnabled() || collider->IsTrigger() || !collider->Shape() || collider->Body() != &owner;
    });
    return found;
}

dMass SimulatedBody::measure() const
{
    const Pose toBody = Pose::Of(&owner.GetTransform()).Inverse();
    std::optional<dMass> total;
    for (const Collider* collider : findColliders()) {
        const Transform& transform = collider->GetTransform();
        const Pose pose = toBody * Pose{transform.TransformPoint(collider->Center()), transform.Rotation()};
        if (!pose.IsFinite())
            continue;
        dMatrix3 rotation;
        dRfromQ(rotation, ToOde(pose.rotation.Normalized()).data());
        dMass part = collider->Shape()->Mass();
        // The part is turned about its own origin before it is moved. The other way round, the
        // turn would swing its offset too.
        dMassRotate(&part, rotation);
        dMassTranslate(&part, pose.position.x, pose.position.y, pose.position.z);
        if (total)
            dMassAdd(&*total, &part);
        else
            total = part;
    }
    return total.value_or(cube(1));
}

void SimulatedBody::followTransform()
{
    const Pose pose = Pose::Of(&owner.GetTransform());
    if (pose == placed)
        return;
    if (!pose.IsFinite()) {
        if (badPose.First())
            Log::Error("{}: the body refuses a pose that is not finite", owner.Path());
        // `placed` is left alone, so the body goes on from its last good pose.
        return;
    }
    placed = pose;
    solid.SetPose(pose);
    solid.Wake();
}

// Each free body takes all else for fixed, so two of them stop each other but pass on no momentum.
void SimulatedBody::touch(const Collider& own, const Collider& other, dJointGroupID contacts)
{
    std::array<dContactGeom, 8> points;
    const int count = own.Shape()->Collide(*other.Shape(), points);
    for (const dContactGeom& point : std::span(points).first(static_cast<std::size_t>(count))) {
        dContact contact{};
        contact.geom = point;
        contact.surface.mode = dContactApprox1 | dContactSoftCFM | dContactSoftERP;
        contact.surface.mu = Friction;
        // ODE's softness acts per unit of force, so it is divided by the mass: 1e-5 for 1 kg and
        // 1e-6 for 10 kg.
        contact.surface.soft_cfm = 1e-5 / owner.Mass();
        contact.surface.soft_erp = 0.2;
        dJointAttach(dJointCreateContact(dBodyGetWorld(solid.Id()), contacts, &contact), solid.Id(), nullptr);
    }
}

} // namespace engine
