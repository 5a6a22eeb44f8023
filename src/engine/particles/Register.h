/*
 * Declares the call that adds the particle classes to a registry.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterParticleClasses(ClassRegistry& classes);

} // namespace engine
