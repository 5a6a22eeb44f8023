/*
 * Adds the clip asset, its player and the VR head to the class registry together.
 */
#include "engine/presentation/Register.h"

#include "engine/content/ClassRegistry.h"
#include "engine/presentation/ClipPlayer.h"
#include "engine/presentation/VirtualReality.h"

namespace engine {

void RegisterPresentationClasses(ClassRegistry& classes)
{
    classes.Add<MovieClip, ClipPlayer, VirtualHead>();
}

} // namespace engine
