#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float LargestFloat = std::numeric_limits<float>::max();

constexpr float Radians(float degrees)
{
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians)
{
    return radians * (180 / Pi);
}

/// Unlike std::clamp this accepts `low` above `high`: the lower bound is tested first.
constexpr float Clamp(float value, float low, float high)
{
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

/// The sign of 0 is +1.
constexpr float Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}

/// Clamps `t` to 0..1, and reaches `to` exactly.
constexpr float Lerp(float from, float to, float t)
{
    return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Eases from `from` to `to`, at rest at both ends.
constexpr float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

/// Wraps `value` into [0, length).
float Repeat(float value, float length);

/// Runs from 0 up to `length` and back as `value` grows.
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in degrees within (-180, 180].
float DeltaAngle(float from, float to);

/// Steps towards `target` by at most `maxStep`, and lands on it exactly.
float MoveTowards(float current, float target, float maxStep);

/// Critically damped approach that takes about `smoothTime` seconds and never overshoots. `velocity` is its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

/// Equal but for rounding.
bool Approximately(float a, float b);

/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

} // namespace engine
