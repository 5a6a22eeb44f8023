#pragma once

#include "engine/core/Result.h"
#include "engine/math/Vector.h"

#include <array>
#include <vector>

namespace engine {

/// Every walkable surface belongs to an area, 0 to NavAreaCount - 1. What the numbers mean is up to the content.
constexpr int NavAreaCount = 15;

inline Status CheckNavArea(int area)
{
    if (area < 0 || area >= NavAreaCount)
        return Fail("navigation area {} is not between 0 and {}", area, NavAreaCount - 1);
    return {};
}

/// One bit for each area: `1 << area`.
using NavAreaMask = int;
constexpr NavAreaMask AllNavAreas = -1;

/// What a metre in each area counts for when routes are compared; at least 1.
using NavAreaCosts = std::array<float, NavAreaCount>;

enum class NavForm { Box, Cylinder };

enum class PathStatus {
    Complete,
    Partial, ///< Ends as near to the destination as one can get.
    Invalid, ///< The start or the destination is nowhere near the mesh.
};

/// How many velocities an agent tries when it steers round others.
enum class AvoidanceQuality { None, Low, Medium, Good, High };

/// How an agent is built and how it walks. Any of it may change at any time.
struct NavAgentSettings {
    float radius = 0.25f;       ///< Metres. It keeps others off; the distance from walls is the same for all.
    float height = 1.75f;       ///< Metres.
    float speed = 1.4f;         ///< Metres a second.
    float angularSpeed = 360;   ///< Degrees a second.
    float acceleration = 8;     ///< Metres a second squared.
    float stoppingDistance = 0; ///< Metres before the end of the path.
    AvoidanceQuality avoidance = AvoidanceQuality::Good;
    int avoidancePriority = 50; ///< 0 to 99; the higher number gives way.
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vector3> corners; ///< From the start to the end, both included.
};

/// Where a straight walk ends.
struct NavRay {
    bool blocked = false; ///< An edge of the mesh or an obstacle came before the target.
    Vector3 position;
    float distance = 0;
};

} // namespace engine
