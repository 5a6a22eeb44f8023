/*
 * Fills a ClassRegistry with the engine's own classes, adding two of them by type and leaving the
 * rest to one function per folder, all given the same registry.
 */
#include "engine/runtime/Register.h"

#include "engine/animation/Register.h"
#include "engine/animation/Spinner.h"
#include "engine/audio/Register.h"
#include "engine/behaviour/Register.h"
#include "engine/content/ClassRegistry.h"
#include "engine/lettering/Register.h"
#include "engine/navigation/Register.h"
#include "engine/particles/Register.h"
#include "engine/physics/Register.h"
#include "engine/presentation/Register.h"
#include "engine/render/Register.h"
#include "engine/rigs/Register.h"
#include "engine/scene/ObjectSwitch.h"
#include "engine/streaming/Register.h"
#include "engine/ui/Register.h"

namespace engine {

// Builder looks up the class names in content through ClassRegistry and fails with "unknown class"
// when one is not there, so a new folder's function has to be called here too.
void RegisterEngineClasses(ClassRegistry& classes)
{
    // From the lowest folder up.
    classes.Add<ObjectSwitch>();
    RegisterRenderClasses(classes);
    classes.Add<Spinner>();
    RegisterUiClasses(classes);
    RegisterAudioClasses(classes);
    RegisterAnimationClasses(classes);
    RegisterPhysicsClasses(classes);
    RegisterNavigationClasses(classes);
    RegisterBehaviourClasses(classes);
    RegisterRigClasses(classes);
    RegisterParticleClasses(classes);
    RegisterLetteringClasses(classes);
    RegisterStreamingClasses(classes);
    RegisterPresentationClasses(classes);
}

} // namespace engine
