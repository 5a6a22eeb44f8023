/*
 * Declares the call that adds the render classes to a registry.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterRenderClasses(ClassRegistry& classes);

} // namespace engine
