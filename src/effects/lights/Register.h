/*
 * Declares the call that registers the light components and assets.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterLightClasses(engine::ClassRegistry& classes);
