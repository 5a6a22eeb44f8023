/*
 * Declares the registration function; a forward declaration of the registry suffices for its
 * reference.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterRunningLightClasses(engine::ClassRegistry& classes);
