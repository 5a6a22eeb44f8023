/*
 * Arithmetic on angles and ranges, without state. The angle functions shift a value into a range
 * where plain comparison works, then shift the result back.
 */
#include "foundation/core/MathfX.h"

#include "engine/math/Scalar.h"

namespace {

bool isNearZero(float angle)
{
    return angle < 90 || angle > 270;
}

float toSigned(float angle)
{
    return angle > 180 ? angle - 360 : angle;
}

float toUnsigned(float angle)
{
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

float MathfX::rest(float a, float n)
{
    // Rounding would take a tiny negative value to n itself.
    const float result = a - std::floor(a / n) * n;
    return result == n ? 0 : result;
}

float MathfX::angleDistance(float a1, float a2)
{
    // The half turn is added before the wrap and taken off after it: 350 and 10 give 520, then
    // 160, then -20.
    return rest(a1 - a2 + 180, 360) - 180;
}

float MathfX::ClampAngle(float angle, float min, float max)
{
    // Near 0 the clamp runs on signed angles: 350 between 300 and 60 becomes -10 between -60 and
    // 60, and returns as 350.
    if (isNearZero(angle))
        return toUnsigned(engine::Clamp(toSigned(angle), toSigned(min), toSigned(max)));
    return toUnsigned(engine::Clamp(angle, min, max));
}

float MathfX::calculatePitch(float distance, float speed, float length)
{
    // A distance of -20 at speed 10 takes 2 seconds, so a sound of 4 seconds gets pitch 2.
    return length / (std::abs(distance) / speed);
}

float Quillon::Utility::Math::MathfX::convertAngleTo180Base(float angle)
{
    return toUnsigned(isNearZero(angle) ? angle - 360 : angle);
}

float FloatExtensions::MapRange(float value, float min1, float max1, float min2, float max2)
{
    return engine::LerpUnclamped(min2, max2, (value - min1) / (max1 - min1));
}

int IntExtensions::MapRange(int value, int min1, int max1, int min2, int max2)
{
    return engine::RoundToInt(FloatExtensions::MapRange(value, min1, max1, min2, max2));
}
