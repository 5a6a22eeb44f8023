#include "engine/animation/Curve.h"

#include "engine/math/Scalar.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<Key> initialKeys)
{
    for (const Key& key : initialKeys)
        AddKey(key.time, key.value, key.slope);
}

void Curve::AddKey(float time, float value, std::optional<float> slope)
{
    const auto place = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (place != keys.end() && place->time == time)
        *place = {time, value, slope};
    else
        keys.insert(place, {time, value, slope});
}

float Curve::Evaluate(float time) const
{
    if (keys.size() < 2)
        return keys.empty() ? 0 : keys.front().value;
    time = wrapped(time);
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    if (next == 0 || next == keys.size())
        return next == 0 ? keys.front().value : keys.back().value;

    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float length = to.time - from.time;
    const float s = (time - from.time) / length;
    const float bend = slopeAt(next - 1) * (1 - s) - slopeAt(next) * s;
    return SmoothStep(from.value, to.value, s) + length * s * (1 - s) * bend;
}

float Curve::wrapped(float time) const
{
    const float start = keys.front().time;
    const float end = keys.back().time;
    const CurveWrap wrap = time < start ? preWrap : (time > end ? postWrap : CurveWrap::Clamp);
    if (wrap == CurveWrap::Clamp)
        return time;
    return start + (wrap == CurveWrap::Loop ? Repeat(time - start, end - start) : PingPong(time - start, end - start));
}

float Curve::slopeAt(std::size_t index) const
{
    if (keys[index].slope)
        return *keys[index].slope;
    const auto chord = [this](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    const float before = chord(index > 0 ? index - 1 : index);
    const float after = chord(index + 1 < keys.size() ? index : index - 1);
    // The harmonic mean keeps the curve monotone between any two keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace engine
