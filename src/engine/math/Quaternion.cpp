/*
 * Makes rotations from angles, axes and directions, reads angles back, and interpolates. A
 * quaternion and its negative are the same rotation, so the code picks the sign that gives the
 * short way round. Lerp and Slerp differ only in the weights they hand to Blend, and RotateTowards
 * builds on Angle and Slerp.
 */
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// The axes must have length 1 and stand at right angles. Each branch yields the quaternion times
// four times one of its components, and normalising removes that factor: unturned axes give (0, 0,
// 0, 4), hence w = 1.
Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward)
{
    // Start from the largest of the four terms, which keeps the result well conditioned.
    if (const float trace = right.x + up.y + forward.z; trace > 0)
        return Quaternion{up.z - forward.y, forward.x - right.z, right.y - up.x, 1 + trace}.Normalized();
    if (right.x >= up.y && right.x >= forward.z)
        return Quaternion{1 + right.x - up.y - forward.z, up.x + right.y, forward.x + right.z, up.z - forward.y}
            .Normalized();
    if (up.y >= forward.z)
        return Quaternion{up.x + right.y, 1 + up.y - right.x - forward.z, forward.y + up.z, forward.x - right.z}
            .Normalized();
    return Quaternion{forward.x + right.z, forward.y + up.z, 1 + forward.z - right.x - up.y, right.y - up.x}
        .Normalized();
}

// Brings an angle from atan2 into [0, 360), so a quarter turn back reads as 270. Adding 0.0f turns
// a negative zero into a plain one.
float ToEulerAngle(double radians)
{
    const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    // Rounding noise just below 0 must not read back as 359.9999.
    return degrees < 0 && degrees > -1e-4f ? 0 : Repeat(degrees, 360) + 0.0f;
}

Quaternion Blend(const Quaternion& a, float weightA, const Quaternion& b, float weightB)
{
    // Flips b onto a's side for the short way. Sign gives +1 for 0, so b keeps its weight when the
    // two are half a turn apart.
    weightB *= Sign(Dot(a, b));
    return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB}
        .Normalized();
}

} // namespace

Quaternion Quaternion::Euler(Vector3 angles)
{
    // Most callers turn about a single axis, so the idle axes skip their trigonometry.
    const auto half = [](float degrees) {
        const float radians = Radians(degrees) / 2;
        return degrees == 0 ? Vector2{0, 1} : Vector2{std::sin(radians), std::cos(radians)};
    };
    const auto [sx, cx] = half(angles.x);
    const auto [sy, cy] = half(angles.y);
    const auto [sz, cz] = half(angles.z);
    // The product of the turns about y, x and z, multiplied out; the z turn applies first.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    if (axis == Vector3::Zero)
        return {};
    const float half = Radians(degrees) / 2;
    const Vector3 v = axis.Normalized() * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to)
{
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Dot(from, to);
    // For opposite directions the cross product and 1 + cosine both vanish, which leaves nothing
    // to normalise. Any axis at right angles to `from` serves for the half turn.
    if (cosine < -0.999999f)
        return AngleAxis(180, Perpendicular(from));
    const Vector3 axis = Cross(from, to);
    // Normalising halves the angle without trigonometry: at 90° the axis has length 1 and w is 1,
    // which become the sine and cosine of 45°.
    return Quaternion{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    forward = forward.Normalized();
    const Vector3 side = Cross(up.Normalized(), forward);
    // `forward` lies along `up`, so there is no sideways direction to build axes from.
    if (side.SquaredLength() < 1e-12f)
        return FromTo(Vector3::Forward, forward);
    const Vector3 right = side.Normalized();
    // Up is worked out anew, because the given one need not stand at right angles to `forward`.
    return FromAxes(right, Cross(forward, right), forward);
}

Vector3 Quaternion::EulerAngles() const
{
    const double a = x, b = y, c = z, d = w;
    const double norm = a * a + b * b + c * c + d * d;
    const double sinPitch = 2 * (d * a - b * c);
    const double rollY = 2 * (a * b + d * c);
    const double rollX = d * d - a * a + b * b - c * c;
    const double cosPitch = std::hypot(rollX, rollY);
    // These terms grow with the squared length, so the limit is scaled by `norm` and the
    // quaternion need not be normalised.
    if (cosPitch < 1e-6 * norm) // Looking straight up or down, yaw and roll are one turn: yaw takes it all.
        return {sinPitch > 0 ? 90.0f : 270.0f, ToEulerAngle(2 * std::atan2(b, d)), 0};
    return {ToEulerAngle(std::atan2(sinPitch, cosPitch)),
            ToEulerAngle(std::atan2(2 * (a * c + d * b), d * d - a * a - b * b + c * c)),
            ToEulerAngle(std::atan2(rollY, rollX))};
}

Vector3 Quaternion::RotationVector() const
{
    // Taking the twin with w at 0 or above keeps the angle within 180: a turn of 270 about Up
    // comes out as 90 about the opposite axis.
    const Vector3 axis = Vector3{x, y, z} * Sign(w);
    return axis.Normalized() * Degrees(2 * std::atan2(axis.Length(), std::abs(w)));
}

float Angle(const Quaternion& a, const Quaternion& b)
{
    return (a.Inverse() * b).RotationVector().Length();
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t)
{
    t = Clamp01(t);
    return Blend(from, 1 - t, to, t);
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t)
{
    t = Clamp01(t);
    const float cosine = std::abs(Dot(from, to));
    // Below about 3.6° between the rotations the sines get too small to weigh well, and the
    // straight blend hardly differs. It also keeps a cosine rounded above 1 away from acos.
    if (cosine > 0.9995f)
        return Lerp(from, to, t);
    const float angle = std::acos(cosine);
    // The usual division by the sine of `angle` is left out, since Blend normalises anyway.
    return Blend(from, std::sin((1 - t) * angle), to, std::sin(t * angle));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // With a limit of 0 or more, equal rotations return `to` before the division. For 90° apart
    // and a limit of 30, t is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace engine
