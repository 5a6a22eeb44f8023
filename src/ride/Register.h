/*
 * Declares the one function through which a class registry is handed over. It is taken by
 * reference, so a forward declaration is enough.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterRideClasses(engine::ClassRegistry& classes);
