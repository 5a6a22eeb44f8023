/*
 * Cuts a path of corner points into evenly spaced places, leg by leg; the overload for transforms
 * collects the positions of the living corners and hands them to the one for points.
 */
#include "visitors/queues/CornerPointPathDivider.h"

#include "engine/core/Living.h"

using namespace engine;

namespace CornerPointPathDivider {

std::vector<Vector3> GeneratePathPositions(std::span<const Vector3> points, float segmentLength)
{
    std::vector<Vector3> positions;
    for (std::size_t i = 1; i < points.size() && segmentLength > 0; ++i) {
        const Vector3 leg = points[i] - points[i - 1];
        // With steps of 0.3, a leg of 1 gives places at 0, 0.3 and 0.6, and a leg of 0.2 gives
        // none.
        for (int step = 0; step < FloorToInt(leg.Length() / segmentLength); ++step)
            positions.push_back(points[i - 1] + leg.Normalized() * (static_cast<float>(step) * segmentLength));
    }
    return positions;
}

std::vector<Vector3> GeneratePathPositions(const Refs<Transform>& corners, float segmentLength)
{
    std::vector<Vector3> points;
    for (const Transform& corner : Living(corners))
        points.push_back(corner.Position());
    return GeneratePathPositions(points, segmentLength);
}

} // namespace CornerPointPathDivider
