/*
 * Evaluates a curve by finding the two keys around a time and running a cubic Hermite piece
 * between them. Every key enters through AddKey, which keeps them sorted with no two at one time;
 * the searches and the divisions by key distance depend on that.
 */
#include "engine/animation/Curve.h"

#include "engine/animation/Spline.h"
#include "engine/content/Fields.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<Key> initialKeys)
{
    for (const Key& key : initialKeys)
        AddKey(key.time, key.value, key.slope);
}

void Curve::AddKey(float time, float value, std::optional<float> slope)
{
    // Finds the first key that is not earlier, which is also where one of equal time would be.
    const auto place = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (place != keys.end() && place->time == time)
        *place = {time, value, slope};
    else
        keys.insert(place, {time, value, slope});
}

float Curve::Evaluate(float time) const
{
    // From here on there are at least two keys, as wrapped() and slopeAt() need.
    if (keys.size() < 2)
        return keys.empty() ? 0 : keys.front().value;
    time = wrapped(time);
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    // Before the first key, or at the last and beyond, the end value holds. This is what carries
    // out Clamp.
    if (next == 0 || next == keys.size())
        return next == 0 ? keys.front().value : keys.back().value;

    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float length = to.time - from.time;
    // Slopes are per unit of time but Hermite works over 0..1, hence the factor: -0.02 over a span
    // of 90 becomes -1.8.
    return Hermite(from.value, slopeAt(next - 1) * length, to.value, slopeAt(next) * length,
                   (time - from.time) / length);
}

void Curve::FromContent(const Value& value, Reader& reader)
{
    *this = {};
    if (const double* constant = value.AsNumber())
        return AddKey(0, static_cast<float>(*constant));
    if (!value.AsTable())
        return reader.Expected("a number or a list of keys", value);
    reader.Allow(value, {"preWrap", "postWrap"});
    reader.Optional(value, "preWrap", preWrap);
    reader.Optional(value, "postWrap", postWrap);
    for (std::size_t index = 0; const Value& item : value.AsTable()->items) {
        const Reader::Step step(reader, index++);
        std::vector<float> numbers;
        reader.Read(item, numbers);
        if (numbers.size() != 2 && numbers.size() != 3)
            return reader.Expected("a time, a value and perhaps a slope", item);
        AddKey(numbers[0], numbers[1], numbers.size() == 3 ? std::optional(numbers[2]) : std::nullopt);
    }
}

float Curve::wrapped(float time) const
{
    const float start = keys.front().time;
    const float end = keys.back().time;
    const CurveWrap wrap = time < start ? preWrap : (time > end ? postWrap : CurveWrap::Clamp);
    if (wrap == CurveWrap::Clamp)
        return time;
    // With keys from 0 to 2, a time of 2.5 becomes 0.5 with Loop and 1.5 with PingPong.
    return start + (wrap == CurveWrap::Loop ? Repeat(time - start, end - start) : PingPong(time - start, end - start));
}

float Curve::slopeAt(std::size_t index) const
{
    if (keys[index].slope)
        return *keys[index].slope;
    const auto chord = [this](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // An inner key takes the chords on its two sides. The first and last have one neighbour, so
    // they pass the same chord twice.
    return SmoothSlope(chord(index > 0 ? index - 1 : index), chord(index + 1 < keys.size() ? index : index - 1));
}

} // namespace engine
