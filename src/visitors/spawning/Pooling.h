#pragma once

#include "visitors/spawning/HumanSpawningSystem.h"

namespace engine {
class NavAgent;
}

namespace VLM::Games::KLT::AI::Spawning {

/// Every 3 s, returns to the pool those visitors of the spawning system beside it who are far from the camera.
class PoolHumansAboveDistance : public engine::Component {
public:
    static void Describe(engine::Fields<PoolHumansAboveDistance>& fields);

    /// Metres.
    float PoolAboveThreshold() const { return poolAboveThreshold; }

protected:
    void OnStart() override { StartRoutine(watch()); }

private:
    engine::Routine watch();

    float poolAboveThreshold = 200;
};

/// Keeps only those spawning points usable whose visitors would not be pooled at once for their distance.
class DeactivateUnpracticableSpawnPoints : public engine::Component {
protected:
    void OnStart() override { StartRoutine(watch()); }

private:
    engine::Routine watch();
};

} // namespace VLM::Games::KLT::AI::Spawning

/// Returns its visitor to the pool when there is no ground under it, or none anywhere near where it wants to go.
class PoolWhenNotOnNavMesh : public engine::Component {
protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<InstancePool> pool;
};
