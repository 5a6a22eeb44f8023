#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

/// A seeded sequence that is the same on every machine. Keep one of your own for what is only seen or heard,
/// so that it does not disturb the game's sequence.
class RandomNumbers {
public:
    explicit RandomNumbers(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Bits();
    /// In [0, 1).
    float Value();
    float Range(float min, float max);
    /// In [min, max); `min` when that range is empty.
    int Range(int min, int max);
    Vector2 InsideCircle();
    Vector3 InsideSphere();
    Vector3 OnSphere();

private:
    std::uint64_t state;
};

/// Draws from the world's own RandomNumbers.
namespace Random {

float Value();
float Range(float min, float max);
int Range(int min, int max);
/// An index into a list of `count` things, which must not be empty.
std::size_t Index(std::size_t count);
Vector2 InsideCircle();

} // namespace Random
} // namespace engine
