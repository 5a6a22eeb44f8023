/*
 * Keeps a collision shape in step with its object's transform without being told of movement.
 * Questions about bounds, shape or revision first go through refresh(), which compares pose
 * versions and returns at once if nothing moved. The subclasses supply makeShape(), which works
 * the world scale into the shape's dimensions, so a move costs only a new pose while a new scale
 * costs a new shape. Enabling merely enters the collider in the ColliderSet, and these questions
 * are answered without it.
 */
#include "engine/physics/Collider.h"

#include "engine/geometry/Mesh.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/OdeShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ScenePointer.h"
#include "engine/physics/Triggers.h"

namespace engine {
namespace {

/// A world scale is worked out from rotated axes, and wobbles by less than this.
constexpr float ScaleRounding = 1e-4f;

// A mirrored object has negative scales, but a shape's lengths must not be negative: (-2, 1, 3)
// gives (2, 1, 3).
Vector3 magnitudes(Vector3 v)
{
    return Max(v, -v);
}

} // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields<Collider>& fields)
{
    fields.Optional("isTrigger", &Collider::isTrigger);
    fields.Optional("center", &Collider::center);
}

void Collider::SetTrigger(bool on)
{
    isTrigger = on;
    // refresh() counts only new poses, so a change of role has to be counted here for Revision()
    // to differ.
    ++revision;
}

Bounds Collider::WorldBounds() const
{
    refresh();
    return bounds;
}

RigidBody* Collider::Body() const
{
    return FindInParents<RigidBody>();
}

const OdeShape* Collider::Shape() const
{
    refresh();
    return shape.get();
}

unsigned Collider::Revision() const
{
    refresh();
    return revision;
}

void Collider::OnEnable()
{
    Use<ColliderSet>().Add(*this);
    Use<Triggers>();
    Use<ScenePointer>();
}

void Collider::OnDisable()
{
    Use<ColliderSet>().Remove(*this);
}

void Collider::refresh() const
{
    const Transform& transform = GetTransform();
    if (poseVersion == transform.PoseVersion())
        return;
    // Noted before the checks below, so a refused pose is not tried again until the transform
    // changes. Until then the old shape, bounds and revision stand.
    poseVersion = transform.PoseVersion();

    const Pose pose{transform.TransformPoint(center), transform.Rotation()};
    const Vector3 scale = transform.WorldScale();
    if (!pose.IsFinite() || !scale.IsFinite()) {
        if (badPose.First())
            Log::Error("{}: the collider refuses a pose that is not finite", Path());
        return;
    }
    // Compares with the scale that the shape was built for, not the last one seen, so slow growth
    // adds up and does rebuild it.
    if (!shape || Distance(scale, shapeScale) > ScaleRounding * scale.Length()) {
        StartOde();
        shape = makeShape(scale);
        shapeScale = scale;
    }
    if (shape)
        shape->SetPose(pose);
    bounds = shape ? shape->WorldBounds() : Bounds{};
    ++revision;
}

void BoxCollider::Describe(Fields<BoxCollider>& fields)
{
    fields.Inherit<Collider>();
    fields.Optional("size", &BoxCollider::size);
}

std::unique_ptr<OdeShape> BoxCollider::makeShape(Vector3 scale) const
{
    return std::make_unique<OdeShape>(OdeShape::Box(magnitudes(Scale(size, scale))));
}

void SphereCollider::Describe(Fields<SphereCollider>& fields)
{
    fields.Inherit<Collider>();
    fields.Optional("radius", &SphereCollider::radius);
}

std::unique_ptr<OdeShape> SphereCollider::makeShape(Vector3 scale) const
{
    scale = magnitudes(scale);
    return std::make_unique<OdeShape>(OdeShape::Sphere(radius * std::max({scale.x, scale.y, scale.z})));
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields)
{
    fields.Inherit<Collider>();
    fields.Optional("radius", &CapsuleCollider::radius);
    fields.Optional("height", &CapsuleCollider::height);
}

std::unique_ptr<OdeShape> CapsuleCollider::makeShape(Vector3 scale) const
{
    scale = magnitudes(scale);
    // ODE measures a capsule without its caps. Radius 0.5 and height 2 at scale (1, 3, 2) give a
    // world radius of 1 and a straight part of 6 - 2 = 4.
    const float worldRadius = radius * std::max(scale.x, scale.z);
    return std::make_unique<OdeShape>(OdeShape::Capsule(worldRadius, height * scale.y - 2 * worldRadius));
}

void MeshCollider::Describe(Fields<MeshCollider>& fields)
{
    fields.Inherit<Collider>();
    fields.Required("mesh", &MeshCollider::mesh);
}

std::unique_ptr<OdeShape> MeshCollider::makeShape(Vector3 scale) const
{
    if (!mesh || mesh->Data().indices.empty())
        return nullptr;
    // The mesh is shared and const, so the scale goes into a copy of its data.
    MeshData data = mesh->Data();
    data.Transform(Matrix4::Compose({}, {}, scale));
    return std::make_unique<OdeShape>(OdeShape::Triangles(std::move(data.positions), data.indices));
}

} // namespace engine
