/*
 * Sends visitors back to the pool when they are too far away or cannot walk. Both distance
 * routines share poolAboveThreshold: one returns visitors beyond it, the other turns off spawning
 * points from there on, so that nobody is placed where the next check would remove them. A return
 * reaches HumanSpawningSystem through the pool's event, and that takes the visitor off its list.
 */
#include "visitors/spawning/Pooling.h"

#include "engine/core/Living.h"
#include "engine/navigation/NavAgent.h"
#include "world/screen/MainCameraReference.h"

using namespace engine;

namespace VLM::Games::KLT::AI::Spawning {

void PoolHumansAboveDistance::Describe(Fields<PoolHumansAboveDistance>& fields)
{
    fields.Optional("poolAboveThreshold", &PoolHumansAboveDistance::poolAboveThreshold);
}

Routine PoolHumansAboveDistance::watch()
{
    const Ref<HumanSpawningSystem> system = FindComponent<HumanSpawningSystem>();
    const Ref<InstancePool> pool = InstancePoolFactory::Instance().Pool();
    Refs<Transform> snapshot;
    while (true) {
        co_await Seconds(3);
        const Transform* camera = MainCameraReference::MainCameraTransform();
        if (!camera || !system || !pool)
            continue;
        const Vector3 eye = camera->Position();
        // ReturnInstance makes the spawning system erase from ActiveHumans during the loop, so the
        // loop runs over a copy.
        snapshot = system->ActiveHumans();
        for (Transform& human : Living(snapshot)) {
            if (Distance(human.Position(), eye) > poolAboveThreshold)
                pool->ReturnInstance(human);
        }
    }
}

Routine DeactivateUnpracticableSpawnPoints::watch()
{
    const Ref<PoolHumansAboveDistance> distancePooler = FindLoaded<PoolHumansAboveDistance>();
    while (distancePooler) {
        if (const Transform* camera = MainCameraReference::MainCameraTransform()) {
            for (SpawningPoint& point : Living(SpawningPointRegister::Instance().AllDistinctSpawnPoints()))
                point.SetUsable(Distance(camera->Position(), point.GetTransform().Position()) <
                                distancePooler->PoolAboveThreshold());
        }
        co_await SlowTick();
    }
}

} // namespace VLM::Games::KLT::AI::Spawning

void PoolWhenNotOnNavMesh::OnWake()
{
    agent = FindComponent<NavAgent>();
    pool = InstancePoolFactory::Instance().Pool();
}

void PoolWhenNotOnNavMesh::OnFrame()
{
    // A visitor who still waits to wake has its agent off and is left alone. Returning one turns
    // the agent off too, which keeps the next frame from returning it again.
    if (!pool || !agent || !agent->IsEnabled())
        return;
    // While a new path is pending, an invalid status is not yet held against the visitor.
    if (!agent->IsOnMesh() || (agent->GetPathStatus() == PathStatus::Invalid && !agent->IsPathPending())) {
        Log::Warning("{}: Visitor not on navMesh -> pool", Path());
        pool->ReturnInstance(GetTransform());
    }
}
