#pragma once

#include "engine/math/Matrix.h"
#include "engine/scene/SceneItem.h"

#include <span>

namespace engine {

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

enum class Space { Local, World };

/// An object's place in the tree and its pose. Every object has exactly one. Names without "Local" are in world
/// space; those values are worked out when they are read, and kept until something moves.
class Transform final : public SceneItem {
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().Translation(); }
    Quaternion Rotation() const { return refreshed().worldRotation; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// Exact unless a rotated child of an unevenly scaled parent is sheared.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPose(Vector3 position, const Quaternion& rotation);

    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }

    /// Moves by metres along its own axes or the world's.
    void Translate(Vector3 offset, Space space = Space::Local);
    void Rotate(const Quaternion& turn, Space space = Space::Local);
    void Rotate(Vector3 eulerAngles, Space space = Space::Local) { Rotate(Quaternion::Euler(eulerAngles), space); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    /// Turns Forward to the point; nothing happens when it lies on the own position.
    void LookAt(Vector3 point, Vector3 up = Vector3::Up);

    const Matrix4& LocalToWorld() const { return refreshed().localToWorld; }
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().TransformPoint(point); }
    /// Turns without scaling.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }
    /// Differs from the last reading whenever the world pose may have changed since.
    unsigned PoseVersion() const { return refreshed().poseVersion; }

    Transform* Parent() const { return parent; }
    Transform& Root();
    /// Null makes it a root of its scene. It becomes the last child. Its own descendants are refused.
    void SetParent(Transform* newParent, Keep keep = Keep::WorldPose);
    /// True for itself as well.
    bool IsChildOf(const Transform& ancestor) const;

    /// A view that any change to the children spoils; iterate over a ChildrenSnapshot to move or destroy them.
    std::span<Transform* const> Children() const { return children; }
    Refs<Transform> ChildrenSnapshot() const { return {children.begin(), children.end()}; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& Child(int index) const;
    /// By a name or a path such as "Arm/Seat" or "../Deck"; active or not.
    Transform* FindChild(std::string_view path) const;
    /// The first of that name at any depth; active or not.
    Transform* FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    /// An index beyond the ends means the first or the last place.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class Object;
    friend class Stage;

    Transform() = default;

    const Transform& refreshed() const
    {
        if (stale)
            refresh();
        return *this;
    }
    void refresh() const;
    void invalidate();
    std::vector<Transform*>& siblings() const;

    /// When set, it is set in all descendants too.
    mutable bool stale = true;
    Transform* parent = nullptr;
    Quaternion localRotation;
    Vector3 localPosition;
    Vector3 localScale = Vector3::One;
    mutable unsigned poseVersion = 0;
    mutable Quaternion worldRotation;
    mutable Matrix4 localToWorld;
    std::vector<Transform*> children;
};

} // namespace engine
