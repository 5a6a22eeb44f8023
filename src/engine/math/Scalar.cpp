/*
 * Wraps, steps, smooths, compares and rounds single floats. PingPong builds on Repeat, and the
 * three roundings share Saturate.
 */
#include "engine/math/Scalar.h"

#include <algorithm>

namespace engine {
namespace {

/// Converting NaN or a float beyond the range of int is undefined, so both are caught first.
int Saturate(float whole)
{
    // The largest float below 2^31, which itself would no longer fit an int.
    constexpr float Limit = 2147483520.0f;
    return std::isnan(whole) ? 0 : static_cast<int>(Clamp(whole, -Limit, Limit));
}

} // namespace

float Repeat(float value, float length)
{
    if (length <= 0)
        return 0;
    const float remainder = std::fmod(value, length);
    const float wrapped = remainder < 0 ? remainder + length : remainder;
    // A tiny negative remainder plus `length` can round to `length` itself, which lies outside the
    // range. NaN ends as 0 here too.
    return wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length)
{
    // With length 3, a value of 4 is one past the peak and gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference of -340 becomes 20.
    const float turn = std::remainder(to - from, 360.0f);
    return turn == -180 ? 180 : turn;
}

float MoveTowards(float current, float target, float maxStep)
{
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    if (deltaTime <= 0)
        return current;

    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

    const float reach = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -reach, reach);
    // An unclamped step aims at `target` itself, free of the rounding in `current - change`.
    const float goal = change == current - target ? target : current - change;
    const float impulse = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * impulse) * decay;
    const float result = goal + (change + impulse) * decay;

    // The step went past the target, such as from 0 to 10.2 on the way to 10: it lands on 10 and
    // stops.
    if ((target - current > 0) == (result > target)) {
        velocity = 0;
        return target;
    }
    return result;
}

bool Approximately(float a, float b)
{
    // The tolerance is a millionth of the larger magnitude; near 0, the smallest normal float
    // takes over.
    return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int RoundToInt(float value)
{
    return Saturate(std::nearbyint(value));
}

int FloorToInt(float value)
{
    return Saturate(std::floor(value));
}

int CeilToInt(float value)
{
    return Saturate(std::ceil(value));
}

} // namespace engine
