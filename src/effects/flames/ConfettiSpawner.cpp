/*
 * Spawns copies of randomly picked templates in a timed routine. StartDisplay restarts that
 * routine, which alternates between spawning and waiting.
 */
#include "effects/flames/ConfettiSpawner.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

using namespace engine;

void ConfettiSpawner::Describe(Fields<ConfettiSpawner>& fields)
{
    fields.Optional("minBurstDelay", &ConfettiSpawner::minBurstDelay);
    fields.Optional("maxBurstDelay", &ConfettiSpawner::maxBurstDelay);
    fields.Required("possiblePrefabs", &ConfettiSpawner::possiblePrefabs);
    fields.Optional("rotationVariation", &ConfettiSpawner::rotationVariation);
    fields.Optional("spawnCountPerActivation", &ConfettiSpawner::spawnCountPerActivation);
    fields.Optional("xVariation", &ConfettiSpawner::xVariation);
}

Status ConfettiSpawner::Validate() const
{
    // An empty list has no index that spawn could pick, and spawn does not check for that itself.
    if (possiblePrefabs.empty())
        return Fail("there is no template to throw");
    return {};
}

void ConfettiSpawner::StartDisplay()
{
    // Ends the earlier display, as two at once would mix their copies and delays.
    StopAllRoutines();
    StartRoutine(display());
}

Routine ConfettiSpawner::display()
{
    for (int count = 0; count < spawnCountPerActivation; ++count) {
        spawn();
        co_await Seconds(Random::Range(minBurstDelay, maxBurstDelay));
    }
}

void ConfettiSpawner::spawn()
{
    const Object* prefab = possiblePrefabs[Random::Index(possiblePrefabs.size())];
    // An empty entry throws nothing, but its turn still counts and its delay still passes.
    if (!prefab)
        return;
    const Vector3 position = GetTransform().TransformPoint({Random::Range(-xVariation, xVariation), 0, 0});
    const Quaternion lean = Quaternion::Euler({0, 0, Random::Range(-rotationVariation, rotationVariation)});
    // The lean stands on the left so that it turns about the world's z axis; on the right it would
    // turn about the template's own.
    Instantiate(*prefab, position, lean * prefab->GetTransform().Rotation(), &GetTransform());
}
