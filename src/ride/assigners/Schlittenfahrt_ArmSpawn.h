#pragma once

#include "engine/scene/Component.h"

class DeactivateNashMeshObstaclesWhenConstraint;

/// Builds the sleigh ride's ring of 16 arms from one when it wakes. Each copy runs one unit further along the track's
/// animation, and looks at the arm before it. The sleighs are held for the first second, while the arms find their
/// places.
class Schlittenfahrt_ArmSpawn : public engine::Component {
public:
    static void Describe(engine::Fields<Schlittenfahrt_ArmSpawn>& fields);
    engine::Status Validate() const override;

protected:
    void OnWake() override;

private:
    void adjustArm(const engine::Transform& arm, const engine::Transform& previous);

    engine::Ref<engine::Transform> firstArm;
    engine::Ref<DeactivateNashMeshObstaclesWhenConstraint> obstacleDeactivator;
};
