/*
 * Offers the one call that enters this folder's classes in a registry.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterBehaviourClasses(ClassRegistry& classes);

} // namespace engine
