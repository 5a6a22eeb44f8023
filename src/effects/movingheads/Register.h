/*
 * Declares the entry point that registers moving head classes with a ClassRegistry.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterMovingHeadClasses(engine::ClassRegistry& classes);
