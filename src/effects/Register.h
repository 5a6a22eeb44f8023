/*
 * Declares the one call that registers the classes of every effect.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterEffectClasses(engine::ClassRegistry& classes);
