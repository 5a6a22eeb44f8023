/*
 * Computes directions, angles, projections and steps where a zero length or divisor needs an
 * answer of its own. Normalized() gives exactly zero for a vector without a direction. Project()
 * and Perpendicular() build on that, and ProjectOnPlane() on Project().
 */
#include "engine/math/Vector.h"

namespace engine {

Vector2 Vector2::Normalized() const
{
    const float length = Length();
    return length > 1e-12f ? *this / length : Vector2{};
}

Vector3 Unscale(Vector3 v, Vector3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

float Angle(Vector3 a, Vector3 b)
{
    if (a == Vector3::Zero || b == Vector3::Zero)
        return 0;
    // Both arguments carry the factor |a||b|, which cancels, so neither vector needs unit length:
    // Right and 2 * Up give atan2(2, 0), 90 degrees.
    return Degrees(std::atan2(Cross(a, b).Length(), Dot(a, b)));
}

Vector3 Project(Vector3 v, Vector3 direction)
{
    const Vector3 unit = direction.Normalized();
    return unit * Dot(v, unit);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal)
{
    return v - Project(v, normal);
}

Vector3 Perpendicular(Vector3 direction)
{
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3::Zero)
        return Vector3::Right;
    // Up serves unless the direction runs nearly along it, where the cross product would shrink
    // towards zero.
    return Cross(std::abs(unit.y) < 0.9f ? Vector3::Up : Vector3::Forward, unit).Normalized();
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep)
{
    const Vector3 way = target - current;
    // Returning the target itself avoids overshoot: with 0.3 to go and a step of 0.5, the result
    // is the target.
    return way.Length() <= maxStep ? target : current + way.Normalized() * maxStep;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime)
{
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime)
{
    for (int axis = 0; axis < 3; ++axis)
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

} // namespace engine
