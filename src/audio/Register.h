/*
 * Declares the sound module's registration; the registry is passed by reference, so a forward
 * declaration is enough.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterSoundClasses(engine::ClassRegistry& classes);
