/*
 * Caches the spawning points of the loaded scenes. The first query or a chunk change fills the
 * cache, and UsableSpawnPoints refreshes it on meeting a destroyed point.
 */
#include "visitors/spawning/SpawningPoint.h"

#include "engine/core/Lists.h"
#include "world/streaming/ChunkLoadStateNotifier.h"

using namespace engine;

namespace VLM::Games::KLT::AI::Spawning {

void SpawningPoint::Describe(Fields<SpawningPoint>& fields)
{
    fields.Optional("radius", &SpawningPoint::radius);
    fields.Optional("usable", &SpawningPoint::usable);
}

void SpawningPointRegister::OnEnable()
{
    SingletonComponent::OnEnable();
    stateNotifier = ChunkLoadStateNotifier::Instance();
    stateNotifier->ChunkStateChanged.Subscribe(this, &SpawningPointRegister::search);
}

void SpawningPointRegister::OnDisable()
{
    SingletonComponent::OnDisable();
    if (stateNotifier)
        stateNotifier->ChunkStateChanged.Unsubscribe(this);
}

void SpawningPointRegister::search()
{
    // The exchange stores this frame and compares the one before: after a search in frame 120,
    // further calls in 120 do nothing, and one in 121 searches.
    if (std::exchange(lastDistinctQueryFrame, Time::Frame()) != Time::Frame())
        distinctSpawnPoints = FindAllLoaded<SpawningPoint>();
}

const Refs<SpawningPoint>& SpawningPointRegister::AllDistinctSpawnPoints()
{
    if (!lastDistinctQueryFrame)
        search();
    return distinctSpawnPoints;
}

Refs<SpawningPoint> SpawningPointRegister::UsableSpawnPoints()
{
    if (Contains(AllDistinctSpawnPoints(), nullptr))
        search();
    Refs<SpawningPoint> usable = distinctSpawnPoints;
    // Null is tested here too, because the search above does nothing when one has already run in
    // this frame.
    std::erase_if(usable, [](const SpawningPoint* point) { return !point || !point->Usable(); });
    return usable;
}

} // namespace VLM::Games::KLT::AI::Spawning
