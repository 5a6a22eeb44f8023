#include "engine/runtime/Register.h"

#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/behaviour/Register.h"
#include "engine/navigation/Register.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"

namespace engine {

void RegisterEngineClasses(ClassRegistry& classes)
{
    // From the lowest folder up.
    RegisterRenderClasses(classes);
    RegisterAudioClasses(classes);
    RegisterAnimationClasses(classes);
    RegisterPhysicsClasses(classes);
    RegisterNavigationClasses(classes);
    RegisterBehaviourClasses(classes);
}

} // namespace engine
