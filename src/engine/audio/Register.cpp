/*
 * Hands the echo, listener and source components to a class registry in one call.
 */
#include "engine/audio/Register.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ClassRegistry.h"

namespace engine {

void RegisterAudioClasses(ClassRegistry& classes)
{
    classes.Add<AudioEcho, AudioListener, AudioSource>();
}

} // namespace engine
