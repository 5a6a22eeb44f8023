#pragma once

#include "foundation/core/InstancePool.h"
#include "visitors/Namespaces.h"

namespace Quillon::Spawning {

/// Takes copies of random templates out of a pool at a steady rate, from its start until it is first disabled.
class Spawner : public engine::Component {
public:
    static void Describe(engine::Fields<Spawner>& fields);

    /// Null when there is no template.
    engine::Transform* SpawnRandom(bool activate);
    engine::Transform& SpawnPrefab(engine::Transform& original, bool activate);

    /// A new rate takes effect within 2 s.
    float SpawnsPerMinute() const { return spawnsPerMinute; }
    void SetSpawnsPerMinute(float rate) { spawnsPerMinute = rate; }

    engine::Refs<engine::Transform> templates;
    /// The shared pool, unless another is set.
    engine::Ref<InstancePool> objectPool;
    engine::Event<engine::Transform&> SpawnedInstance;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    engine::Routine spawnLoop();
    /// Of the loop, which disabling ends.
    std::string routineTag() const;

    float spawnsPerMinute = 60;
    bool autoActivate = false;

    double lastSpawn = 0;
};

} // namespace Quillon::Spawning
