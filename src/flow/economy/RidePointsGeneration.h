#pragma once

#include "ride/tracking/RestraintTimeTracker.h"
#include "visitors/spawning/IMaxHumansCountProvier.h"

/// Pays points for secured riding: in three minutes of real time, one reward for each visitor who sat on the ride as
/// the counting began. The larger the park's crowd may be, the smaller a reward. A park scene has one.
class RidePointsGeneration : public engine::Component {
public:
    /// After each reward.
    engine::Event<> OnReward;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine payRewards();
    bool stillActive() const { return restraintTimeTracker && restraintTimeTracker->StillActive(); }
    float reward() const;

    engine::Ref<rides::RestraintTimeTracker> restraintTimeTracker;
    engine::Ref<visitors::IMaxHumansCountProvier> spawnRateController;
};
