/*
 * Declares the one function that enters the effect panels' classes in a registry.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterEffectPanelClasses(engine::ClassRegistry& classes);
