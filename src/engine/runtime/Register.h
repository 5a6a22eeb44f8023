#pragma once

namespace engine {

class ClassRegistry;

/// Adds every class of the engine that content may name.
void RegisterEngineClasses(ClassRegistry& classes);

} // namespace engine
