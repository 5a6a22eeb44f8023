/*
 * Declares the one call that adds the streaming components to a ClassRegistry.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterStreamingClasses(ClassRegistry& classes);

} // namespace engine
