/*
 * Offers the call that registers the world's classes; the registry is passed by reference, so a
 * forward declaration will do.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterWorldClasses(engine::ClassRegistry& classes);
