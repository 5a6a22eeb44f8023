#pragma once

#include "engine/core/Random.h"

namespace RandomX {

/// A uniformly random point of the unit disc that lies on the ground.
inline engine::Vector3 insideUnitCircle()
{
    const engine::Vector2 point = engine::Random::InsideCircle();
    return {point.x, 0, point.y};
}

} // namespace RandomX
