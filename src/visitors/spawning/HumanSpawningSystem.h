#pragma once

#include "visitors/spawning/Spawner.h"
#include "visitors/spawning/SpawningPoint.h"

namespace VLM::Games::KLT::AI::Spawning {

/// A park's population. It fills the pool behind the loading screen, puts each spawned visitor at a spawning point,
/// and wakes it once the player cannot see that happen.
class HumanSpawningSystem : public engine::Component {
public:
    static void Describe(engine::Fields<HumanSpawningSystem>& fields);
    engine::Status Validate() const override;

    /// From the beginning of their placement until they return to the pool. Some may have been destroyed.
    const engine::Refs<engine::Transform>& ActiveHumans() const { return activeHumans; }
    int SpawnedHumansCount() const;

    /// Nobody is spawned before it is first set.
    float SpawnsPerMinute() const { return spawnsPerMinute; }
    void SetSpawnsPerMinute(float rate);

    /// In view, the visitor wakes only farther from the camera than the threshold, in metres; -1 for the authored one.
    void PlaceInstance(engine::Transform& instance, const SpawningPoint& point, float viewPortCheckIgnoreThreshold);

    engine::Event<int> SpawnedHumansCountChanged;

protected:
    void OnWake() override;
    void OnStart() override { StartRoutine(requestPrefill()); }
    void OnDisable() override;

private:
    engine::Routine requestPrefill();
    void prefill();
    void spawnedInstance(engine::Transform& instance);
    void returnedInstance(engine::Transform& instance);
    bool mayAppearAt(engine::Vector3 position, float threshold) const;
    engine::Routine wakeOutOfSight(engine::Ref<engine::Transform> instance, float threshold);

    engine::Refs<engine::Transform> templates;
    /// Metres.
    float defaultViewportCheckIgnoreThreshold = 40;
    float minSpawnDistanceToPlayer = 3;
    float spawnsPerMinute = 60;

    engine::Refs<engine::Transform> activeHumans;
    /// The last of each instance, by its InstanceId.
    /// Of every placement routine, which disabling ends; a second placement of a visitor ends its first.
    std::string placementTag() const;
    std::unordered_map<int, engine::RoutineHandle> placements;
    engine::Ref<InstancePool> pool;
    engine::Ref<Quillon::Spawning::Spawner> spawner;
    bool poolBlock = false;
};

} // namespace VLM::Games::KLT::AI::Spawning
