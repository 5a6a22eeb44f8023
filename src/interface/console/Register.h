/*
 * Declares the call that registers the console's classes; a forward declaration of the registry is
 * enough for it.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterConsoleClasses(engine::ClassRegistry& classes);
