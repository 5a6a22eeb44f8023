#pragma once

#include "engine/scene/Transform.h"

namespace engine {

/// A position and a rotation without scale. `a * b` takes b, which is given in a's space, out of that space.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    /// The world pose; null stands for the world itself.
    static Pose Of(const Transform* transform)
    {
        return transform ? Pose{transform->Position(), transform->Rotation()} : Pose{};
    }
    static Pose LocalOf(const Transform& transform) { return {transform.LocalPosition(), transform.LocalRotation()}; }

    constexpr Pose Inverse() const { return {rotation.Inverse() * -position, rotation.Inverse()}; }
    bool IsFinite() const { return position.IsFinite() && rotation.IsFinite(); }

    constexpr Vector3 operator*(Vector3 point) const { return position + rotation * point; }
    constexpr Pose operator*(const Pose& pose) const { return {*this * pose.position, rotation * pose.rotation}; }
    constexpr bool operator==(const Pose&) const = default;
};

} // namespace engine
