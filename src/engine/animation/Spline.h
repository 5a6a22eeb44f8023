#pragma once

namespace engine {

/// The slope at a key between chords of the given slopes. Their harmonic mean keeps a curve from overshooting.
constexpr float SmoothSlope(float before, float after)
{
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// The cubic from one value to another as `s` runs from 0 to 1, with the given slopes at its ends.
template <class T>
constexpr T Hermite(T from, T fromSlope, T to, T toSlope, float s)
{
    return from + (to - from) * (s * s * (3 - 2 * s)) + (fromSlope * (1 - s) - toSlope * s) * (s * (1 - s));
}

} // namespace engine
