#pragma once

#include "engine/scene/Transform.h"

namespace CornerPointPathDivider {

/// The start of every whole step of `segmentLength` along each leg of a path. What is left of a leg is skipped.
std::vector<engine::Vector3> GeneratePathPositions(std::span<const engine::Vector3> points, float segmentLength);
std::vector<engine::Vector3> GeneratePathPositions(const engine::Refs<engine::Transform>& corners, float segmentLength);

} // namespace CornerPointPathDivider
