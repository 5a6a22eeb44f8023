/*
 * Adds the flame, confetti and particle group components to the registry; a new component of this
 * folder belongs in the same list.
 */
#include "effects/flames/Register.h"

#include "effects/flames/ConfettiSpawner.h"
#include "effects/flames/Flamethrower.h"
#include "effects/flames/ParticleSystemsGroup.h"
#include "engine/content/ClassRegistry.h"

void RegisterFlameClasses(engine::ClassRegistry& classes)
{
    classes.Add<Flamethrower, ConfettiSpawner, ParticleSystemsGroup, StopParticleSystemsGroupAfterSeconds>();
}
