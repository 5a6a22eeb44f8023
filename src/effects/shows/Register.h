/*
 * Declares the registration call; the forward declaration spares includers the registry's header.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterShowClasses(engine::ClassRegistry& classes);
