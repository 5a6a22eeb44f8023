/*
 * Runs a loop that takes copies of random templates from the pool and announces each through
 * SpawnedInstance. The rate is read anew at each turn, and listeners act before SpawnRandom or
 * SpawnPrefab returns.
 */
#include "visitors/spawning/Spawner.h"

#include "engine/core/Random.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace Quillon::Spawning {

void Spawner::Describe(Fields<Spawner>& fields)
{
    fields.Required("templates", &Spawner::templates);
    fields.Optional("spawnsPerMinute", &Spawner::spawnsPerMinute);
    fields.Optional("autoActivate", &Spawner::autoActivate);
}

Transform* Spawner::SpawnRandom(bool activate)
{
    Transform* original = templates.empty() ? nullptr : templates[Random::Index(templates.size())].Get();
    return original ? &SpawnPrefab(*original, activate) : nullptr;
}

Transform& Spawner::SpawnPrefab(Transform& original, bool activate)
{
    if (!objectPool)
        objectPool = InstancePoolFactory::Instance().Pool();
    Transform& instance = objectPool->RequestInstance(original, {}, activate);
    // A listener may already have returned the instance to the pool when the caller receives it.
    SpawnedInstance.Raise(instance);
    return instance;
}

void Spawner::OnStart()
{
    Use<Scheduler>().Run(this, spawnLoop(), routineTag());
}

void Spawner::OnDisable()
{
    Use<Scheduler>().Kill(routineTag());
}

std::string Spawner::routineTag() const
{
    return "spawner_" + std::to_string(GetObject().InstanceId());
}

Routine Spawner::spawnLoop()
{
    constexpr float LongestSleep = 2;
    while (true) {
        // A rate of 0 gives an infinite interval, which no elapsed time exceeds, so the loop idles
        // but stays alive.
        const float interval = spawnsPerMinute > 0 ? 60 / spawnsPerMinute : Infinity;
        if (Time::Now() - lastSpawn > interval) {
            SpawnRandom(autoActivate);
            lastSpawn = Time::Now();
        }
        // At 10 per minute the interval is 6 s, but the loop still wakes every 2 s, so that a
        // raised rate is not slept through.
        co_await Seconds(std::min(interval, LongestSleep));
    }
}

} // namespace Quillon::Spawning
