/*
 * Draws from one 64-bit state that each call of Bits moves on, so the number and order of draws
 * decide all that follow; the free functions share the generator held in Services.
 */
#include "engine/core/Random.h"

#include "engine/core/Services.h"

namespace engine {

std::uint64_t RandomNumbers::Bits()
{
    // SplitMix64: neighbouring seeds give unrelated sequences.
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomNumbers::Value()
{
    // Keeps the top 24 bits, as many as a float holds exactly; the largest result is 1 - 2^-24, so
    // 1 is never reached.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

float RandomNumbers::Range(float min, float max)
{
    return Lerp(min, max, Value());
}

int RandomNumbers::Range(int min, int max)
{
    if (max <= min)
        return min;
    // The width is taken in 64 bits, as it may exceed an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vector2 RandomNumbers::InsideCircle()
{
    const float angle = Range(0.0f, 2 * Pi);
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, whose circle holds
    // a quarter of the disc.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vector3 RandomNumbers::InsideSphere()
{
    const Vector3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomNumbers::OnSphere()
{
    const float angle = Range(0.0f, 2 * Pi);
    const float height = Range(-1.0f, 1.0f);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

float Random::Value()
{
    return Use<RandomNumbers>().Value();
}

float Random::Range(float min, float max)
{
    return Use<RandomNumbers>().Range(min, max);
}

int Random::Range(int min, int max)
{
    return Use<RandomNumbers>().Range(min, max);
}

std::size_t Random::Index(std::size_t count)
{
    Assert(count > 0, "there is nothing to choose from");
    return Use<RandomNumbers>().Bits() % count;
}

Vector2 Random::InsideCircle()
{
    return Use<RandomNumbers>().InsideCircle();
}

} // namespace engine
