#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// A rotation; the default is none. `a * b` applies b first. Angles are in degrees, and a positive one turns
/// clockwise for someone who looks down the axis: 90 about Up takes Forward to Right.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion Identity;

    /// Turns about z, then x, then y.
    static Quaternion Euler(Vector3 angles);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// The smallest rotation that takes one direction to another.
    static Quaternion FromTo(Vector3 from, Vector3 to);
    /// Points Forward along `forward`, with Up as near `up` as it gets. A zero direction gives no rotation.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);

    /// The inverse of Euler, each angle in [0, 360). The x angle folds at ±90°.
    Vector3 EulerAngles() const;
    /// The axis times the angle in degrees, the short way round.
    Vector3 RotationVector() const;

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const
    {
        const float length = std::sqrt(x * x + y * y + z * z + w * w);
        if (length == 0)
            return {};
        return {x / length, y / length, z / length, w / length};
    }
    bool IsFinite() const { return std::isfinite(x + y + z + w); }

    constexpr Quaternion operator*(const Quaternion& q) const
    {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const
    {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

inline constexpr Quaternion Quaternion::Identity{};

constexpr float Dot(const Quaternion& a, const Quaternion& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// The angle between two rotations in degrees, 0 to 180.
float Angle(const Quaternion& a, const Quaternion& b);

/// Normalised linear interpolation the short way round; clamps `t`.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);

/// Interpolation at constant angular speed the short way round; clamps `t`.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

} // namespace engine
