/*
 * Declares the function that registers the customization classes.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterCustomizationClasses(engine::ClassRegistry& classes);
