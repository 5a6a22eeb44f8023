/*
 * Wraps ODE geoms as boxes, spheres, capsules and meshes, and casts rays and moving spheres
 * against them. A factory clamps its sizes and builds a geom outside any ODE space; SetPose then
 * places it, and the bounds, contacts and casts work from that pose. A cast clips its ray to the
 * shape's bounds, then either asks ODE once with a ray geom or strides along with a sphere geom
 * and bisects to the first contact. The probe reshapes its two geoms for each query, so it can
 * serve only one query at a time.
 */
#include "engine/physics/OdeShape.h"

#include <algorithm>

namespace engine {
namespace {

/// ODE aborts on a shape without volume, which a scale of zero would make.
constexpr float SmallestSize = 1e-4f;
// A turn of -90° about x, which takes (0, 0, 1) to (0, 1, 0): ODE's capsule geoms lie along z.
constexpr Quaternion ZOntoY{-std::numbers::sqrt2_v<float> / 2, 0, 0, std::numbers::sqrt2_v<float> / 2};
constexpr float CastPrecision = 1e-4f;
/// The shortest stride of a moving sphere, which bounds the cost of a tiny one.
constexpr float ShortestStride = 0.01f;

/// The stretch of a ray that lies in a box, if any.
std::optional<std::pair<float, float>> clip(const Ray& ray, float length, const Bounds& box)
{
    // Each axis narrows the stretch to what lies between two faces. For a ray along +x from x = 0
    // and a box from x = 2 to 5, the quotients are 2 and 5, so a length of 4 leaves 2 to 4.
    float from = 0;
    float to = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - ray.origin[axis];
        const float high = box.max[axis] - ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction != 0) {
            from = std::max(from, std::min(low / direction, high / direction));
            to = std::min(to, std::max(low / direction, high / direction));
        } else if (low > 0 || high < 0) {
            // A ray parallel to these two faces that starts outside them never comes between them.
            return {};
        }
    }
    if (from > to)
        return {};
    return std::pair{from, to};
}

} // namespace

OdeShape OdeShape::Box(Vector3 size)
{
    size = Max(size, Vector3::One * SmallestSize);
    return {dCreateBox(nullptr, size.x, size.y, size.z), size};
}

OdeShape OdeShape::Sphere(float radius)
{
    radius = std::max(SmallestSize, radius);
    return {dCreateSphere(nullptr, radius), Vector3::One * (2 * radius)};
}

OdeShape OdeShape::Capsule(float radius, float length)
{
    radius = std::max(SmallestSize, radius);
    length = std::max(SmallestSize, length);
    // The full height is kept. A radius of 0.5 and a length of 1 give a size of (1, 2, 1), from
    // which Mass gets the length back as 2 - 1.
    return {dCreateCapsule(nullptr, radius, length), {2 * radius, 2 * radius + length, 2 * radius}};
}

OdeShape OdeShape::Triangles(std::vector<Vector3> corners, std::span<const std::uint32_t> indices)
{
    Bounds bounds;
    for (const Vector3 corner : corners)
        bounds.Include(corner);

    // ODE keeps pointers to the corners and indices instead of copying them. They live on the heap
    // so that their addresses survive a move of the shape, and `surface` is declared before `geom`
    // so that the geom is destroyed first.
    auto surface = std::make_unique<Surface>();
    surface->corners = std::move(corners);
    surface->indices.assign(indices.begin(), indices.end());
    surface->data.reset(dGeomTriMeshDataCreate());
    dGeomTriMeshDataBuildSingle(surface->data.get(), surface->corners.data(), sizeof(Vector3),
                                static_cast<int>(surface->corners.size()), surface->indices.data(),
                                static_cast<int>(indices.size()), 3 * sizeof(dTriIndex));

    // The size and centre of a mesh serve only Mass. A flat floor has no height, and its box would
    // have no volume without the clamp.
    OdeShape shape(dCreateTriMesh(nullptr, surface->data.get(), nullptr, nullptr, nullptr),
                   Max(bounds.Size(), Vector3::One * SmallestSize), bounds.Center());
    shape.surface = std::move(surface);
    return shape;
}

void OdeShape::SetPose(const Pose& pose)
{
    dGeomSetPosition(geom.get(), pose.position.x, pose.position.y, pose.position.z);
    const bool liesAlongZ = dGeomGetClass(geom.get()) == dCapsuleClass;
    dGeomSetQuaternion(geom.get(), ToOde(liesAlongZ ? pose.rotation * ZOntoY : pose.rotation).data());
}

Bounds OdeShape::WorldBounds() const
{
    // ODE writes the lowest and highest x, then those of y, then those of z.
    std::array<dReal, 6> ends;
    dGeomGetAABB(geom.get(), ends.data());
    return {ToVector(std::array{ends[0], ends[2], ends[4]}.data()),
            ToVector(std::array{ends[1], ends[3], ends[5]}.data())};
}

dMass OdeShape::Mass() const
{
    // ODE numbers the axes from 1. The mass can be built along y directly, so it needs no ZOntoY
    // as the geom does.
    constexpr int AlongY = 2;
    dMass mass;
    switch (dGeomGetClass(geom.get())) {
    case dSphereClass: dMassSetSphere(&mass, 1, size.x / 2); break;
    case dCapsuleClass: dMassSetCapsule(&mass, 1, AlongY, size.x / 2, size.y - size.x); break;
    default: dMassSetBox(&mass, 1, size.x, size.y, size.z);
    }
    // Only a mesh has a middle other than zero, since its corners need not surround its origin.
    dMassTranslate(&mass, middle.x, middle.y, middle.z);
    return mass;
}

int OdeShape::Collide(const OdeShape& other, std::span<dContactGeom> contacts) const
{
    return dCollide(geom.get(), other.geom.get(), static_cast<int>(contacts.size()), contacts.data(),
                    sizeof(dContactGeom));
}

bool OdeShape::Overlaps(const OdeShape& other) const
{
    dContactGeom contact;
    return Collide(other, {&contact, 1}) > 0;
}

OdeProbe::OdeProbe()
{
    // ODE must be initialised before it creates a geom.
    StartOde();
    line.reset(dCreateRay(nullptr, 1));
    ball.reset(dCreateSphere(nullptr, 1));
    // On a mesh, this asks for the nearest triangle instead of the first one found, and culling
    // lets the ray pass through the backs of triangles.
    dGeomRaySetClosestHit(line.get(), 1);
    dGeomRaySetBackfaceCull(line.get(), 1);
}

bool OdeProbe::Overlaps(const OdeShape& shape, Vector3 center, float radius)
{
    return touch(shape, center, radius).has_value();
}

std::optional<ShapeHit> OdeProbe::Cast(const OdeShape& shape, const Ray& ray, float radius, float maxDistance)
{
    const Bounds bounds = shape.WorldBounds();
    // A sphere's centre can be a whole radius outside the bounds when it touches the shape.
    const Vector3 margin = Vector3::One * (radius + ShortestStride);
    const auto stretch = clip(ray, maxDistance, {bounds.min - margin, bounds.max + margin});
    // The start can overlap the shape only if it lies in the grown bounds, where the stretch
    // begins at 0; otherwise the test is skipped.
    if (!stretch || (stretch->first == 0 && Overlaps(shape, ray.origin, radius)))
        return {};
    // The point cast needs no start: its ray begins at the origin, so that the depth is the
    // distance from there.
    return radius > 0 ? castSphere(shape, ray, radius, stretch->first, stretch->second)
                      : castPoint(shape, ray, stretch->second);
}

std::optional<dContactGeom> OdeProbe::touch(const OdeShape& shape, Vector3 center, float radius)
{
    dGeomSphereSetRadius(ball.get(), std::max(radius, SmallestSize));
    dGeomSetPosition(ball.get(), center.x, center.y, center.z);
    dContactGeom contact;
    if (dCollide(ball.get(), shape.geom.get(), 1, &contact, sizeof contact) == 0)
        return {};
    return contact;
}

std::optional<ShapeHit> OdeProbe::castPoint(const OdeShape& shape, const Ray& ray, float length)
{
    dGeomRaySetLength(line.get(), length);
    dGeomRaySet(line.get(), ray.origin.x, ray.origin.y, ray.origin.z, ray.direction.x, ray.direction.y,
                ray.direction.z);
    dContactGeom contact;
    if (dCollide(line.get(), shape.geom.get(), 1, &contact, sizeof contact) == 0)
        return {};
    const Vector3 normal = ToVector(contact.normal);
    // The sign turns the normal against the ray. For a ray geom, ODE's contact depth is the
    // distance along the ray.
    return ShapeHit{ToVector(contact.pos), normal * -Sign(Dot(normal, ray.direction)),
                    static_cast<float>(contact.depth)};
}

// ODE has no sweeps. Strides of half the radius miss only what grazes the sphere's outer thirtieth.
std::optional<ShapeHit> OdeProbe::castSphere(const OdeShape& shape, const Ray& ray, float radius, float from, float to)
{
    // With a radius of 0.5 and a stretch from 2 to 4, strides of 0.25 make 8. At least one is
    // made, so an empty stretch is still tested at its end.
    const int strides = std::max(CeilToInt((to - from) / std::max(radius / 2, ShortestStride)), 1);
    // Nothing is touched here: Cast has tested a start at 0, and a later one lies on the edge of
    // the grown bounds.
    float clear = from;
    for (int stride = 1; stride <= strides; ++stride) {
        float blocked = Lerp(from, to, static_cast<float>(stride) / static_cast<float>(strides));
        auto contact = touch(shape, ray.At(blocked), radius);
        // A sphere that has come through the back of a triangle touches its front on the way out.
        if (!contact || (shape.surface && Dot(ToVector(contact->normal), ray.direction) > 0)) {
            clear = blocked;
            continue;
        }
        // Halves the gap between a clear and a blocked distance, keeping the contact that belongs
        // to `blocked`. A gap of 0.25 takes 12 rounds to fall below the precision.
        for (float span = blocked - clear; span > CastPrecision; span /= 2) {
            const float middle = (clear + blocked) / 2;
            const auto nearer = touch(shape, ray.At(middle), radius);
            (nearer ? blocked : clear) = middle;
            if (nearer)
                contact = nearer;
        }
        const Vector3 normal = ToVector(contact->normal);
        // The normal points from the shape to the ball, so going back one radius from the centre
        // gives the touched point.
        return ShapeHit{ray.At(blocked) - normal * radius, normal, blocked};
    }
    return {};
}

} // namespace engine
