/*
 * Declares the call that adds the laser classes to a registry.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterLaserClasses(engine::ClassRegistry& classes);
