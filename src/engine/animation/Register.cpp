/*
 * Hands the module's content classes to the registry in one call; a new one joins the list here.
 */
#include "engine/animation/Register.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Spinner.h"
#include "engine/content/ClassRegistry.h"

namespace engine {

void RegisterAnimationClasses(ClassRegistry& classes)
{
    classes.Add<AnimationClip, AnimationGraph, Animator, Spinner>();
}

} // namespace engine
