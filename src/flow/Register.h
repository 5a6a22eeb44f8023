/*
 * Declares the one call that adds the flow classes to a registry.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterFlowClasses(engine::ClassRegistry& classes);
