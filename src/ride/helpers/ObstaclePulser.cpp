/*
 * Each frame derives the radius from the one stored at start, so pulses never add up.
 */
#include "ride/helpers/ObstaclePulser.h"

#include "engine/navigation/NavObstacle.h"

void ObstaclePulser::Describe(engine::Fields<ObstaclePulser>& fields)
{
    fields.Optional("diff", &ObstaclePulser::diff);
}

engine::Status ObstaclePulser::Validate() const
{
    if (!FindComponent<engine::NavObstacle>())
        return engine::Fail("needs a NavObstacle on its object");
    return {};
}

void ObstaclePulser::OnStart()
{
    initialRadius = FindComponent<engine::NavObstacle>()->radius;
}

void ObstaclePulser::OnFrame()
{
    const auto pulse = static_cast<float>(std::abs(std::sin(engine::Time::Now())));
    // With the default `diff`, a radius of 2 shrinks to 1.5 and returns.
    FindComponent<engine::NavObstacle>()->radius = initialRadius + pulse * diff;
}
