#pragma once

#include "engine/math/Shapes.h"
#include "engine/physics/Ode.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Where a ray or a moving sphere first touches a shape.
struct ShapeHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// A box, sphere, capsule or triangle mesh at its size in the world, for tests against rays and other shapes.
/// A mesh is a surface with a front, and has no inside.
class OdeShape {
public:
    static OdeShape Box(Vector3 size);
    static OdeShape Sphere(float radius);
    /// Along y; `length` lies between the centres of the caps.
    static OdeShape Capsule(float radius, float length);
    /// There must be a triangle, and every index must name a corner.
    static OdeShape Triangles(std::vector<Vector3> corners, std::span<const std::uint32_t> indices);

    void SetPose(const Pose& pose);
    Bounds WorldBounds() const;
    /// The inertia in the shape's own space at a density of 1. A mesh counts as its box.
    dMass Mass() const;

    /// Fills `contacts` with points whose normals push this shape out of the other, and returns how many there are.
    int Collide(const OdeShape& other, std::span<dContactGeom> contacts) const;
    bool Overlaps(const OdeShape& other) const;

private:
    friend class OdeProbe;

    struct Surface {
        std::vector<Vector3> corners;
        std::vector<dTriIndex> indices;
        OdeHandle<dTriMeshDataID, dGeomTriMeshDataDestroy> data;
    };

    OdeShape(dGeomID id, Vector3 size, Vector3 middle = {}) : geom(id), size(size), middle(middle) {}

    std::unique_ptr<Surface> surface;
    OdeHandle<dGeomID, dGeomDestroy> geom;
    Vector3 size;
    Vector3 middle;
};

/// The ray and the sphere with which shapes are tested; kept, so that a query allocates nothing.
class OdeProbe {
public:
    OdeProbe();

    bool Overlaps(const OdeShape& shape, Vector3 center, float radius);
    /// Moves a sphere, or a point when the radius is 0, along a ray. One that starts in the shape does not hit it.
    std::optional<ShapeHit> Cast(const OdeShape& shape, const Ray& ray, float radius, float maxDistance);

private:
    std::optional<dContactGeom> touch(const OdeShape& shape, Vector3 center, float radius);
    std::optional<ShapeHit> castPoint(const OdeShape& shape, const Ray& ray, float length);
    std::optional<ShapeHit> castSphere(const OdeShape& shape, const Ray& ray, float radius, float from, float to);

    OdeHandle<dGeomID, dGeomDestroy> line;
    OdeHandle<dGeomID, dGeomDestroy> ball;
};

} // namespace engine
