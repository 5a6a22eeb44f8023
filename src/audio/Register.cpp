#include "audio/Register.h"

#include "audio/effects/SoundPlayTime.h"
#include "engine/content/ClassRegistry.h"

void RegisterSoundClasses(engine::ClassRegistry& classes)
{
    classes.Add<SoundPlayTime>();
}
