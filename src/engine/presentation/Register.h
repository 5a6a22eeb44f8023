/*
 * Declares the single call that registers the presentation classes.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterPresentationClasses(ClassRegistry& classes);

} // namespace engine
