#include "engine/animation/Ease.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

/// Every ease but Linear is one of these in one of three forms, in the order of the enumeration.
enum class Family { Sine, Quad, Cubic, Expo, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };
constexpr int FormCount = 3;

/// A ball dropped at 0 that bounces three times, each a quarter as high as the last, and rests at 1.
float fallen(float t)
{
    const float x = t * 2.75f;
    const float apex = x < 1 ? 0 : (x < 2 ? 1.5f : (x < 2.5f ? 2.25f : 2.625f));
    const float height = x < 1 ? 1 : (x < 2 ? 0.25f : (x < 2.5f ? 0.0625f : 0.015625f));
    return 1 - height + (x - apex) * (x - apex);
}

float easedIn(Family family, float t)
{
    constexpr float Overshoot = 1.70158f; // ten per cent
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    case Family::Bounce: return 1 - fallen(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0 || t >= 1 || ease == Ease::Linear)
        return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / FormCount);
    const auto form = static_cast<Form>(index % FormCount);
    if (form == Form::In)
        return easedIn(family, t);
    if (form == Form::Out)
        return 1 - easedIn(family, 1 - t);
    return t < 0.5f ? easedIn(family, 2 * t) / 2 : 1 - easedIn(family, 2 - 2 * t) / 2;
}

} // namespace engine
