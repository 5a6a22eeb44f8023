/*
 * Declares the function that adds the physics components to a ClassRegistry.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterPhysicsClasses(ClassRegistry& classes);

} // namespace engine
