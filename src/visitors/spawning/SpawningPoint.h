#pragma once

#include "foundation/core/SingletonComponent.h"
#include "visitors/Namespaces.h"

class ChunkLoadStateNotifier;

namespace VLM::Games::KLT::AI::Spawning {

/// Where visitors come into the park, and where they leave it.
class SpawningPoint : public engine::Component {
public:
    static void Describe(engine::Fields<SpawningPoint>& fields);

    /// Metres.
    float Radius() const { return radius; }
    /// Off while it is too far from the player for anybody to appear there.
    bool Usable() const { return usable; }
    void SetUsable(bool on) { usable = on; }

private:
    float radius = 1.5f;
    bool usable = true;
};

/// The spawning points of the loaded scenes. It looks for them again when a chunk changes, at most once a frame.
class SpawningPointRegister : public SingletonComponent<SpawningPointRegister> {
public:
    /// Some may have been destroyed.
    const engine::Refs<SpawningPoint>& AllDistinctSpawnPoints();
    engine::Refs<SpawningPoint> UsableSpawnPoints();

protected:
    bool dontDestroyOnLoad() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void search();

    engine::Refs<SpawningPoint> distinctSpawnPoints;
    engine::Ref<ChunkLoadStateNotifier> stateNotifier;
    std::optional<int> lastDistinctQueryFrame;
};

} // namespace VLM::Games::KLT::AI::Spawning
