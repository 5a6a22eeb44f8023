/*
 * Declares the call that adds the environment classes to a registry.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterEnvironmentClasses(engine::ClassRegistry& classes);
