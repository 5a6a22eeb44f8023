/*
 * Declares the call that registers the classes of the flames folder.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterFlameClasses(engine::ClassRegistry& classes);
