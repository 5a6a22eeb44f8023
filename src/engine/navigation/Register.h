/*
 * Declares the call that adds the navigation classes to a registry.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterNavigationClasses(ClassRegistry& classes);

} // namespace engine
