#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// Turns the direction at a constant rate while the length changes linearly; clamps `t`.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

} // namespace engine
