/*
 * Declares the single call that makes the animation classes known.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterAnimationClasses(ClassRegistry& classes);

} // namespace engine
