#pragma once

#include "engine/geometry/Generators.h"

namespace engine::shapes {

/// Positive for an outline that runs anticlockwise, with x to the right and y up.
float SignedArea(const Outline& outline);

bool Encloses(const Outline& outline, Vector2 point);

/// Moves each edge to its own left by `distance`: inwards, for an outline that runs anticlockwise.
Outline Inset(const Outline& outline, float distance);

} // namespace engine::shapes
