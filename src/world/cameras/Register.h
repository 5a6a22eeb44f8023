/*
 * Declares the one call that registers the camera components.
 */
#pragma once

namespace engine {
class ClassRegistry;
}

void RegisterCameraClasses(engine::ClassRegistry& classes);
