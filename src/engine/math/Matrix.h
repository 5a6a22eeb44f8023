#pragma once

#include "engine/math/Quaternion.h"

#include <array>

namespace engine {

/// Four columns, laid out as OpenGL takes them; the default is the identity. `a * b` applies b first.
struct Matrix4 {
    std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    /// Scales, then rotates, then moves.
    static constexpr Matrix4 Compose(Vector3 position, const Quaternion& q, Vector3 scale = Vector3::One)
    {
        const float xx = 2 * q.x * q.x, yy = 2 * q.y * q.y, zz = 2 * q.z * q.z;
        const float xy = 2 * q.x * q.y, xz = 2 * q.x * q.z, yz = 2 * q.y * q.z;
        const float wx = 2 * q.w * q.x, wy = 2 * q.w * q.y, wz = 2 * q.w * q.z;
        return {{Vector4{1 - yy - zz, xy + wz, xz - wy, 0} * scale.x,
                 Vector4{xy - wz, 1 - xx - zz, yz + wx, 0} * scale.y,
                 Vector4{xz + wy, yz - wx, 1 - xx - yy, 0} * scale.z, Vector4{position.x, position.y, position.z, 1}}};
    }

    /// From a view that looks along +z to OpenGL's clip space. The field of view is vertical, in degrees.
    static Matrix4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(Vector3 min, Vector3 max);

    constexpr Vector3 Translation() const { return columns[3].Xyz(); }
    constexpr Vector3 TransformPoint(Vector3 p) const
    {
        return (columns[0] * p.x + columns[1] * p.y + columns[2] * p.z + columns[3]).Xyz();
    }
    constexpr Vector3 TransformVector(Vector3 v) const
    {
        return (columns[0] * v.x + columns[1] * v.y + columns[2] * v.z).Xyz();
    }
    /// TransformPoint with the perspective division.
    Vector3 ProjectPoint(Vector3 p) const;

    Matrix4 Transposed() const;
    /// A matrix without an inverse gives all zeros.
    Matrix4 Inverse() const;

    const float* Data() const { return &columns[0].x; }

    constexpr Vector4 operator*(Vector4 v) const
    {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    constexpr Matrix4 operator*(const Matrix4& m) const
    {
        return {{*this * m.columns[0], *this * m.columns[1], *this * m.columns[2], *this * m.columns[3]}};
    }
    constexpr bool operator==(const Matrix4&) const = default;
};

} // namespace engine
