/*
 * Adds DragRig and FollowRig to the registry that the caller passes in.
 */
#include "engine/rigs/Register.h"

#include "engine/content/ClassRegistry.h"
#include "engine/rigs/CameraRigs.h"

namespace engine {

void RegisterRigClasses(ClassRegistry& classes)
{
    classes.Add<DragRig, FollowRig>();
}

} // namespace engine
