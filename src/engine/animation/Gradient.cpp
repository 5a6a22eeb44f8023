/*
 * Looks up a colour between the two stops around a position. AddStop keeps the stops sorted, and
 * Evaluate's binary search relies on it.
 */
#include "engine/animation/Gradient.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<Stop> initialStops)
{
    for (const Stop& stop : initialStops)
        AddStop(stop.position, stop.color);
}

void Gradient::AddStop(float position, Color color)
{
    // A stop goes behind those at the same position, so the one added last gives the colour from
    // there on.
    stops.insert(std::ranges::upper_bound(stops, position, {}, &Stop::position), {position, color});
}

Color Gradient::Evaluate(float position) const
{
    if (stops.empty())
        return Color::White;
    // Here `to` lies strictly beyond the position and `from` does not, so the blend never divides
    // by a zero distance.
    const auto to = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    if (to == stops.begin())
        return to->color;
    const auto from = to - 1;
    if (to == stops.end())
        return from->color;
    return Lerp(from->color, to->color, InverseLerp(from->position, to->position, position));
}

void Gradient::FromContent(const Value& value, Reader& reader)
{
    stops.clear();
    if (value.AsText())
        return reader.Read(value, stops.emplace_back().color);
    for (const Value& item : reader.List(value)) {
        // Each finished item has added one stop, so the count is also the item's index.
        const Reader::Step step(reader, stops.size());
        const std::vector<Value>& parts = reader.List(item);
        if (parts.size() != 2)
            return reader.Expected("a position and a colour", item);
        Stop stop;
        reader.Read(parts[0], stop.position);
        reader.Read(parts[1], stop.color);
        AddStop(stop.position, stop.color);
    }
}

} // namespace engine
