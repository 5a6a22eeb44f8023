#pragma once

#include "engine/render/Camera.h"

namespace VLM::Games::KLT::AI::Spawning::ViewPortChecker {

/// `safetyBounds` widens the view by that share of it on every side.
inline bool PointInVieweport(const engine::Camera& camera, engine::Vector3 point, float safetyBounds)
{
    const engine::Vector3 seen = camera.WorldToViewport(point);
    const auto within = [&](float share) { return share > -safetyBounds && share < 1 + safetyBounds; };
    return seen.z > 0 && within(seen.x) && within(seen.y);
}

/// Within `angleToCheck` degrees of straight behind.
inline bool IsObjectBehindSomething(const engine::Transform& something, engine::Vector3 objectPosition,
                                    float angleToCheck)
{
    return engine::Angle(something.Forward(), something.Position() - objectPosition) < angleToCheck;
}

} // namespace VLM::Games::KLT::AI::Spawning::ViewPortChecker
