/*
 * Supplies the float vectors of two, three and four components on which the shapes and the
 * navigation code do their arithmetic. Binary operators return new values, and compound ones such
 * as += are built from them, so both forms agree. Short functions are defined here and are mostly
 * constexpr; those with guards or several steps are declared at the end and defined in Vector.cpp.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    // Returns a reference, so v[axis] can be assigned. An index other than 0 gives y, without a
    // range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// A vector too short to have a direction gives zero.
    Vector2 Normalized() const;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // Compares exactly, without a tolerance; a NaN component makes a vector unequal even to
    // itself.
    constexpr bool operator==(const Vector2&) const = default;
};

/// A point or direction in metres. The axes are left-handed: x right, y up, z forward.
struct Vector3 {
    // The order matters: Crowd hands &position.x to Detour, which reads three consecutive floats
    // from there.
    float x = 0;
    float y = 0;
    float z = 0;

    // Declared here and defined after the class, because a type is incomplete inside its own body
    // and cannot have constexpr members of itself there.
    static const Vector3 Zero, One, Right, Left, Up, Down, Forward, Back;

    // Index 0 is x, 1 is y and anything else z. Loops over the axes, as in Unscale(), write
    // through this reference.
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }

    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// A vector too short to have a direction gives zero.
    Vector3 Normalized() const
    {
        const float length = Length();
        // The limit guards the division. The zero returned equals Vector3::Zero exactly, which
        // callers such as Perpendicular() test for.
        return length > 1e-12f ? *this / length : Vector3{};
    }
    // One infinite or NaN component is enough for false; NavAgent::SetVelocity() turns such input
    // away with it.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr bool operator==(const Vector3&) const = default;
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Right{1, 0, 0}, Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Up{0, 1, 0}, Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1}, Vector3::Back{0, 0, -1};

// Serves as a column of Matrix4, among other uses. Xyz() drops w without dividing by it.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector3 Xyz() const { return {x, y, z}; }

    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
};

constexpr float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

constexpr float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Cross(Right, Up) is Forward.
constexpr Vector3 Cross(Vector3 a, Vector3 b)
{
    // Swapping a and b flips the sign, and parallel vectors give zero. The length is |a||b| times
    // the sine of the angle between them.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Multiplies axis by axis.
constexpr Vector2 Scale(Vector2 a, Vector2 b)
{
    return {a.x * b.x, a.y * b.y};
}

constexpr Vector3 Scale(Vector3 a, Vector3 b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// Chooses on each axis separately, so the result can mix both: (1, 5, 0) and (3, 2, 0) give (1, 2,
// 0). Bounds grows and clamps with this and Max().
constexpr Vector3 Min(Vector3 a, Vector3 b)
{
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}

constexpr Vector3 Max(Vector3 a, Vector3 b)
{
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

inline float Distance(Vector2 a, Vector2 b)
{
    return (a - b).Length();
}

inline float Distance(Vector3 a, Vector3 b)
{
    return (a - b).Length();
}

/// Divides axis by axis; a divisor of 0 gives 0.
Vector3 Unscale(Vector3 v, Vector3 scale);

/// The angle between two directions in degrees, 0 to 180; 0 when either is zero.
float Angle(Vector3 a, Vector3 b);

/// The part of `v` along `direction`, which need not be of unit length.
Vector3 Project(Vector3 v, Vector3 direction);
// Removes the part along `normal`, which need not be of unit length; with a zero normal, `v` comes
// back unchanged.
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);

/// Some unit vector at a right angle to `direction`.
Vector3 Perpendicular(Vector3 direction);

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
// `velocity` goes by reference to the scalar SmoothDamp(), axis by axis, so the caller keeps one
// for each value it damps.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

} // namespace engine
