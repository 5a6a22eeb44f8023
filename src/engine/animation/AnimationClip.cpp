/*
 * Turns a content table into tracks of timed four-number keys and samples them. FromContent walks
 * the objects and their properties; for each pair readProperty picks the channel, readKeys fills
 * the keys, and smooth then works out the slopes, for which it needs the full list. Sample finds
 * the two keys around a time and holds, eases or follows a curve between them. Errors go to the
 * reader.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Spline.h"

#include <algorithm>

namespace engine {
namespace {

using Key = AnimationTrack::Key;
using Property = AnimationChannel::Property;

/// The length of a clip that only holds a pose.
constexpr float PoseLength = 1;

void readProperty(AnimationTrack& track, const std::string& name, Reader& reader)
{
    // Offset and turn drive the same properties as position and rotation; only this flag tells
    // them apart later.
    track.relative = name == "offset" || name == "turn";
    if (name == "position" || name == "offset") {
        track.channel.property = Property::Position;
    } else if (name == "rotation" || name == "turn") {
        track.channel.property = Property::Rotation;
    } else if (name == "scale") {
        track.channel.property = Property::Scale;
    } else if (name == "active") {
        track.channel.property = Property::Active;
    } else if (const std::size_t dot = name.find('.'); dot != std::string::npos) {
        // The first dot splits the name, so a later dot would belong to the field.
        track.channel.property = Property::Field;
        track.channel.component = name.substr(0, dot);
        track.channel.field = name.substr(dot + 1);
    } else {
        reader.Fail("expected position, offset, rotation, turn, scale, active or Class.field");
    }
}

Vector4 readValue(AnimationTrack& track, const Value& value, Reader& reader)
{
    if (value.AsText()) {
        Color color;
        reader.Read(value, color);
        return {color.r, color.g, color.b, color.a};
    }
    if (value.AsFlag() || value.AsNumber()) {
        // A flag makes the track stepped, so Sample holds each key until the next instead of
        // blending.
        track.stepped = value.AsFlag() != nullptr;
        const float all = track.stepped ? static_cast<float>(*value.AsFlag()) : static_cast<float>(*value.AsNumber());
        return {all, all, all, all};
    }
    std::vector<float> numbers;
    reader.Read(value, numbers);
    if (numbers.size() < 2 || numbers.size() > 4)
        reader.Expected("two to four numbers", value);
    // Two numbers get 0 as the third and 1 as the fourth: {0.5, 2} becomes (0.5, 2, 0, 1).
    const float fourth = numbers.size() == 4 ? numbers[3] : 1;
    numbers.resize(3);
    return {numbers[0], numbers[1], numbers[2], fourth};
}

void readKeys(AnimationTrack& track, const Value& value, std::optional<Ease> ease, Reader& reader)
{
    const Table* table = value.AsTable();
    // Only a list whose first item is itself a table counts as keys. {30, 0, 0} is thus one value,
    // held by a single key at time 0, while {{0, 1}, {2, 5}} is two keys.
    if (!table || table->items.empty() || !table->items.front().AsTable()) {
        track.keys.push_back({0, readValue(track, value, reader), {}, {}});
        return;
    }
    for (const Value& item : reader.List(value)) {
        const Reader::Step step(reader, track.keys.size());
        const std::vector<Value>& parts = reader.List(item);
        if (parts.size() != 2 && parts.size() != 3)
            return reader.Expected("a time, a value and perhaps an ease", item);
        Key key{0, readValue(track, parts[1], reader), {}, ease};
        reader.Read(parts[0], key.time);
        if (parts.size() == 3)
            reader.Read(parts[2], key.ease);
        // Equal times are refused too, since smooth and Sample divide by the gap between
        // neighbouring keys.
        if (key.time < 0 || (!track.keys.empty() && key.time <= track.keys.back().time))
            return reader.Fail("the times of the keys must rise from 0");
        track.keys.push_back(key);
    }
}

/// A clip that plays once sets out and arrives at rest; one that loops runs smoothly from its end into its start.
void smooth(std::vector<Key>& keys, bool loop)
{
    if (keys.size() < 2)
        return;
    const std::size_t last = keys.size() - 1;
    // The rate of change, per second, from key i to the next: from 30 at 0 s to -30 at 0.5 s it is
    // -60 * 2 = -120.
    const auto chord = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) * (1 / (keys[i + 1].time - keys[i].time));
    };
    // Without a loop the end keys are left out and keep their zero slopes. With one, both ends
    // take the last chord as before and the first as after, so their slopes match and the seam
    // doesn't show a kink.
    for (std::size_t i = loop ? 0 : 1; i < (loop ? last + 1 : last); ++i) {
        const Vector4 before = chord(i > 0 ? i - 1 : last - 1);
        const Vector4 after = chord(i < last ? i : 0);
        keys[i].slope = {SmoothSlope(before.x, after.x), SmoothSlope(before.y, after.y), SmoothSlope(before.z, after.z),
                         SmoothSlope(before.w, after.w)};
    }
}

const std::vector<Table::Entry>& namedValues(const Value& value, Reader& reader)
{
    // Static, because the caller gets a reference that must outlive this call.
    static const Table none;
    if (value.AsTable() && value.AsTable()->items.empty())
        return value.AsTable()->entries;
    if (!value.IsNil())
        reader.Expected("named values", value);
    return none.entries;
}

} // namespace

Vector4 AnimationTrack::Sample(float time) const
{
    // The first key strictly later than the time, so a time that falls on a key starts from that
    // key. Needs at least one key. Before the first key its value holds, and after the last key
    // the last one's.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin())
        return to->value;
    const auto from = to - 1;
    if (to == keys.end() || stepped)
        return from->value;
    const float span = to->time - from->time;
    const float s = (time - from->time) / span;
    if (to->ease)
        return from->value + (to->value - from->value) * Eased(*to->ease, s);
    // Slopes are per second while s runs from 0 to 1, so they are scaled by the seconds between
    // the keys.
    return Hermite(from->value, from->slope * span, to->value, to->slope * span, s);
}

void AnimationClip::FromContent(const Value& value, Reader& reader)
{
    std::optional<Ease> ease;
    reader.Allow(value, {"name", "length", "loop", "velocity", "ease", "tracks"});
    reader.Optional(value, "loop", loop);
    reader.Optional(value, "velocity", velocity);
    // Read before the tracks, because readKeys gives it to timed keys that name no ease of their
    // own.
    reader.Optional(value, "ease", ease);

    float lastKeyTime = 0;
    for (const Table::Entry& object : namedValues(value["tracks"], reader)) {
        const Reader::Step inTracks(reader, "tracks");
        const Reader::Step inObject(reader, object.key);
        for (const Table::Entry& property : namedValues(object.value, reader)) {
            const Reader::Step inProperty(reader, property.key);
            AnimationTrack& track = tracks.emplace_back();
            track.channel.object = object.key;
            readProperty(track, property.key, reader);
            readKeys(track, property.value, ease, reader);
            smooth(track.keys, loop);
            if (!track.keys.empty())
                lastKeyTime = std::max(lastKeyTime, track.keys.back().time);
        }
    }
    // The latest key of all the tracks sets the default length; with keys only at 0 it is
    // PoseLength, which keeps the default above 0. A length in the content then replaces it.
    length = lastKeyTime > 0 ? lastKeyTime : PoseLength;
    if (reader.Optional(value, "length", length) && length <= 0)
        reader.Fail("the length must be more than 0");
}

} // namespace engine
