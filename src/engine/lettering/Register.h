/*
 * Declares how the lettering classes are registered, with ClassRegistry only forward-declared.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterLetteringClasses(ClassRegistry& classes);

} // namespace engine
