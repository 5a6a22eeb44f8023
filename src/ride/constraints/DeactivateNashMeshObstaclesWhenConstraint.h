#pragma once

#include "ride/constraints/AbstractRideConstraint.h"

namespace engine {
class NavObstacle;
}

/// Keeps navigation obstacles enabled exactly while a constraint applies, so that visitors walk round gondolas that
/// stand, and moving ones cost nothing. The first obstacle's state stands for all.
class DeactivateNashMeshObstaclesWhenConstraint : public engine::Component {
public:
    static void Describe(engine::Fields<DeactivateNashMeshObstaclesWhenConstraint>& fields);

    /// Clone handlers append to it.
    engine::Refs<engine::NavObstacle>& Obstacles() { return obstacles; }
    void SetObstacles(engine::Refs<engine::NavObstacle> list) { obstacles = std::move(list); }

protected:
    void OnFrame() override;

private:
    engine::Refs<engine::NavObstacle> obstacles;
    engine::Ref<rides::AbstractRideConstraint> constraintThatShouldApplyToActivateObstacles;
};
