/*
 * Declares the call that enters the camera rigs in a ClassRegistry.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterRigClasses(ClassRegistry& classes);

} // namespace engine
