/*
 * Declares the function that enters the light panel classes in a registry.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterLightPanelClasses(engine::ClassRegistry& classes);
