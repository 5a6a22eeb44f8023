/*
 * Declares the registration of the interface's classes, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterInterfaceClasses(engine::ClassRegistry& classes);
