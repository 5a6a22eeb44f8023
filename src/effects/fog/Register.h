/*
 * Declares the call that adds the fog classes to a registry.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterFogClasses(engine::ClassRegistry& classes);
