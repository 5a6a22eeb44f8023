#pragma once

#include "engine/math/Vector.h"

/// `chosen` on the flagged axes, and `others` on the rest.
constexpr engine::Vector3 PickAxes(bool x, bool y, bool z, engine::Vector3 chosen, engine::Vector3 others)
{
    return {x ? chosen.x : others.x, y ? chosen.y : others.y, z ? chosen.z : others.z};
}
