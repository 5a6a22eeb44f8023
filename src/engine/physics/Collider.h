#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Mesh;
class OdeShape;
class RigidBody;

/// A shape that follows its object's pose and scale. Casts, triggers and the pointer find it, free bodies rest on it,
/// and it shapes the mass of the body that it belongs to.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);
    Collider();
    ~Collider() override;

    /// A trigger stops nothing, and tells TriggerListeners which colliders enter and leave it.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool on);
    /// In the object's space.
    Vector3 Center() const { return center; }

    /// Also while disabled. Empty for a mesh collider without triangles.
    Bounds WorldBounds() const;
    /// The body on its object or the nearest above, if any.
    RigidBody* Body() const;

    /// For the physics module: the shape where it now stands, or null.
    const OdeShape* Shape() const;
    /// Differs from the last reading whenever the collider has moved or changed since.
    unsigned Revision() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// `scale` is the object's, in the world.
    virtual std::unique_ptr<OdeShape> makeShape(Vector3 scale) const = 0;
    void refresh() const;

    bool isTrigger = false;
    Vector3 center;

    mutable std::unique_ptr<OdeShape> shape;
    mutable Vector3 shapeScale;
    mutable Bounds bounds;
    mutable std::optional<unsigned> poseVersion;
    mutable unsigned revision = 0;
    mutable Once badPose;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

private:
    std::unique_ptr<OdeShape> makeShape(Vector3 scale) const override;

    Vector3 size = Vector3::One;
};

/// Stays round: it grows with the largest scale.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

private:
    std::unique_ptr<OdeShape> makeShape(Vector3 scale) const override;

    float radius = 0.5f;
};

/// Stands along the object's y axis. The height includes the caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius() const { return radius; }
    float Height() const { return height; }

private:
    std::unique_ptr<OdeShape> makeShape(Vector3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

/// A mesh's triangles, as they are when first needed. It has no inside, and casts pass through their backs.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

private:
    std::unique_ptr<OdeShape> makeShape(Vector3 scale) const override;

    std::shared_ptr<const Mesh> mesh;
};

} // namespace engine
