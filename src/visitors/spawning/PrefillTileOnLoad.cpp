/*
 * Populates a changed chunk by placing active visitors again instead of spawning more. The chunk's
 * name leads to the tile object, its spawning points go to shiftTo, and
 * HumanSpawningSystem::PlaceInstance moves those who pass mayMove. The spawning system is looked
 * up at start, so changes before that move nobody.
 */
#include "visitors/spawning/PrefillTileOnLoad.h"

#include "engine/core/Random.h"
#include "visitors/queues/VisitorClaims.h"
#include "visitors/spawning/ViewPortChecker.h"
#include "world/screen/MainCameraReference.h"
#include "world/streaming/ChunkLoadStateNotifier.h"

using namespace engine;

namespace VLM::Games::KLT::AI::Spawning {

void PrefillTileOnLoad::Describe(Fields<PrefillTileOnLoad>& fields)
{
    fields.Optional("maxTakeAwayPercentage", &PrefillTileOnLoad::maxTakeAwayPercentage);
    fields.Optional("minTakeDistance", &PrefillTileOnLoad::minTakeDistance);
}

void PrefillTileOnLoad::OnEnable()
{
    chunkStates = ChunkLoadStateNotifier::Instance();
    chunkStates->ChunkStateChanged.Subscribe(this, [this](StreamingChunk& chunk, bool) { chunkChanged(chunk); });
}

void PrefillTileOnLoad::OnDisable()
{
    if (chunkStates)
        chunkStates->ChunkStateChanged.Unsubscribe(this);
}

void PrefillTileOnLoad::chunkChanged(const StreamingChunk& chunk)
{
    if (chunk.Name().find("Inner") == std::string::npos)
        return;
    if (const Object* tile = FindObject(chunk.Name()))
        shiftTo(tile->FindAllInChildren<SpawningPoint>());
}

void PrefillTileOnLoad::shiftTo(const Refs<SpawningPoint>& points)
{
    const Transform* camera = MainCameraReference::MainCameraTransform();
    if (points.empty() || !camera || !spawningSystem)
        return;
    const auto mayMove = [&](const Transform& human) {
        if (const auto* claims = human.FindComponent<VisitorClaims>(); claims && claims->HasAny())
            return false;
        return ViewPortChecker::IsObjectBehindSomething(*camera, human.Position(), 90) ||
               Distance(camera->Position(), human.Position()) > minTakeDistance;
    };

    // The share is of the whole crowd, rounded down: 81 visitors at 0.5 let 40 be moved.
    int left = static_cast<int>(maxTakeAwayPercentage * static_cast<float>(spawningSystem->SpawnedHumansCount()));
    // This is a copy, because PlaceInstance may add to the list and raises an event inside the
    // loop.
    for (Transform* human : Refs<Transform>(spawningSystem->ActiveHumans())) {
        // The allowance is tested last, so visitors who must stay do not use it up. The threshold
        // of 1 lies below the default minimum spawn distance of 3 m, so those moved may wake in
        // view.
        if (human && mayMove(*human) && left-- > 0)
            spawningSystem->PlaceInstance(*human, *points[Random::Index(points.size())], 1);
    }
}

} // namespace VLM::Games::KLT::AI::Spawning
