/*
 * Declares the call that enters the audio classes in a registry.
 */
#pragma once

namespace engine {

class ClassRegistry;

void RegisterAudioClasses(ClassRegistry& classes);

} // namespace engine
