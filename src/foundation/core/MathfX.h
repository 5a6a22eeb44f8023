#pragma once

/// Angles are in degrees.
namespace MathfX {

/// Floored modulo: within [0, n) for a positive `n`, for a negative `a` too.
float rest(float a, float n);

/// `a1 - a2`, wrapped into [-180, 180).
float angleDistance(float a1, float a2);

/// Clamps an angle of 0 to 360 between limits that may straddle 0, such as 300 and 60. An angle from 90 to 270 is
/// held against the limits as they are written, so 100 gives 300 there.
float ClampAngle(float angle, float min, float max);

/// The pitch at which a sound of `length` seconds lasts as long as `distance` takes at `speed`.
float calculatePitch(float distance, float speed, float length);

} // namespace MathfX

namespace Quillon::Utility::Math::MathfX {

using ::MathfX::ClampAngle;
using ::MathfX::rest;

inline float angelDistance(float a1, float a2)
{
    return ::MathfX::angleDistance(a1, a2);
}

/// Lowers an angle below 90 or above 270 by a full turn, then raises a negative one by a full turn.
float convertAngleTo180Base(float angle);

} // namespace Quillon::Utility::Math::MathfX

namespace FloatExtensions {

/// Maps `min1` to `min2` and `max1` to `max2` along a straight line, which goes on beyond both.
float MapRange(float value, float min1, float max1, float min2, float max2);

} // namespace FloatExtensions

namespace IntExtensions {

/// FloatExtensions::MapRange, rounded; halves go to the even neighbour.
int MapRange(int value, int min1, int max1, int min2, int max2);

} // namespace IntExtensions
