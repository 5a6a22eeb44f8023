#include "engine/animation/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<Stop> initialStops)
{
    for (const Stop& stop : initialStops)
        AddStop(stop.position, stop.color);
}

void Gradient::AddStop(float position, Color color)
{
    stops.insert(std::ranges::upper_bound(stops, position, {}, &Stop::position), {position, color});
}

Color Gradient::Evaluate(float position) const
{
    if (stops.empty())
        return Color::White;
    const auto to = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    if (to == stops.begin())
        return to->color;
    const auto from = to - 1;
    if (to == stops.end())
        return from->color;
    return Lerp(from->color, to->color, InverseLerp(from->position, to->position, position));
}

} // namespace engine
