#pragma once

#include "visitors/spawning/HumanSpawningSystem.h"

namespace engine {
class StreamingChunk;
}

namespace VLM::Games::KLT::AI::Spawning {

/// When a chunk with "Inner" in its name changes, moves visitors whom the player will not miss to the spawning points
/// below the object of that name. Those who have a seat or a place in a queue stay.
class PrefillTileOnLoad : public engine::Component {
public:
    static void Describe(engine::Fields<PrefillTileOnLoad>& fields);

protected:
    void OnStart() override { spawningSystem = engine::FindLoaded<HumanSpawningSystem>(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void chunkChanged(const engine::StreamingChunk& chunk);
    void shiftTo(const engine::Refs<SpawningPoint>& points);

    /// The share of the crowd that is moved at most.
    float maxTakeAwayPercentage = 0.5f;
    /// Metres from the camera within which nobody in front of it is moved.
    float minTakeDistance = 50;

    engine::Ref<ChunkLoadStateNotifier> chunkStates;
    engine::Ref<HumanSpawningSystem> spawningSystem;
};

} // namespace VLM::Games::KLT::AI::Spawning
