/*
 * Works out the light of sky, clouds, sun and moon from a time blend and the sun's direction.
 * Weights for dusk and night come first, and the sky and cloud colours are mixed by them. The
 * ambient light comes last, because it draws on the finished sunlight.
 */
#include "engine/render/Daylight.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace engine {
namespace {

float ramp(float from, float to, float value)
{
    // `from` may exceed `to`, which makes the ramp fall: from 0.34 to 0.02, a value of 0.18 gives
    // 0.5.
    return SmoothStep(0, 1, InverseLerp(from, to, value));
}

Vector3 paler(Vector3 color, float amount)
{
    // Mixes towards a grey as bright as the strongest channel, which therefore stays: (1, 0.5,
    // 0.2) by 0.3 gives (1, 0.65, 0.44).
    return Lerp(color, Vector3::One * std::max({color.x, color.y, color.z}), amount);
}

} // namespace

void SkyGradient::Describe(Fields<SkyGradient>& fields)
{
    fields.Optional("top", &SkyGradient::top);
    fields.Optional("horizon", &SkyGradient::horizon);
}

void SkyColors::Describe(Fields<SkyColors>& fields)
{
    fields.Optional("day", &SkyColors::day);
    fields.Optional("dusk", &SkyColors::dusk);
    fields.Optional("night", &SkyColors::night);
    fields.Optional("clouds", &SkyColors::clouds);
}

Vector3 LinearRgb(Color color)
{
    const Color linear = color.Linear();
    return {linear.r, linear.g, linear.b};
}

Daylight Daylight::At(const SkyColors& sky, float blend, const Sun& sun, Color ambient)
{
    const float night = ramp(0.08f, 0.42f, blend);
    // Dusk comes with the time or with a low sun, whichever is stronger; the sun alone reaches
    // 0.85.
    const float dusk = std::max(ramp(0, 0.14f, blend), 0.85f * ramp(0.34f, 0.02f, sun.towards.y));
    const auto byTime = [&](Color dayColor, Color duskColor, Color nightColor) {
        // Night is mixed in last, so at full night the dusk weight no longer matters. The result
        // turns linear only after mixing.
        return LinearRgb(Lerp(Lerp(dayColor, duskColor, dusk), nightColor, night));
    };

    Daylight light{.night = night};
    light.skyTop = byTime(sky.day.top, sky.dusk.top, sky.night.top);
    light.skyHorizon = byTime(sky.day.horizon, sky.dusk.horizon, sky.night.horizon);
    light.cloudLight = byTime({1.04f, 1.03f, 1}, {1, 0.76f, 0.62f}, {0.15f, 0.17f, 0.3f});
    light.cloudShade = byTime({0.74f, 0.8f, 0.9f}, {0.55f, 0.45f, 0.6f}, {0.07f, 0.09f, 0.19f});

    // The eye adapts to the colour of the sun, so an orange one is taken as golden.
    constexpr float FullSun = 0.95f;
    light.toSun = sun.towards;
    // Fades out as night comes, and is gone at a blend of 0.42 whatever the sun's intensity.
    light.sunlight = paler({sun.color.r, sun.color.g, sun.color.b}, 0.3f) * (FullSun * sun.intensity * (1 - night));
    light.toMoon = Vector3{-0.45f, 0.5f, 0.74f}.Normalized();
    light.moonlight = Vector3{0.035f, 0.05f, 0.1f} * night;

    const Vector3 flat = LinearRgb(ambient);
    const Vector3 skylight = byTime({0.6f, 0.66f, 0.75f}, {0.56f, 0.55f, 0.66f}, {0.17f, 0.21f, 0.34f});
    // Light thrown back by the ground. The sun's share follows its height and stops at the
    // horizon, where a negative value would take light away.
    const Vector3 ground = Scale(skylight + light.sunlight * std::max(sun.towards.y, 0.0f), {0.2f, 0.19f, 0.16f});
    light.ambientUp = flat + skylight;
    light.ambientDown = flat + skylight * 0.2f + ground;
    return light;
}

} // namespace engine
