/*
 * Declares the call that registers the interface's component classes.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterUiClasses(ClassRegistry& classes);

} // namespace engine
