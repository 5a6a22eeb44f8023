/*
 * Makes LineRenderer and ParticleSystem known to the given class registry, in a single call.
 */
#include "engine/particles/Register.h"

#include "engine/content/ClassRegistry.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticleClasses(ClassRegistry& classes)
{
    classes.Add<LineRenderer, ParticleSystem>();
}

} // namespace engine
