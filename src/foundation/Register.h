/*
 * Declares the registration function; ClassRegistry is only forward-declared, which suffices for a
 * reference.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterFoundationClasses(engine::ClassRegistry& classes);
