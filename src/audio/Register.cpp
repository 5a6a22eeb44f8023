#include "audio/Register.h"

#include "audio/effects/SoundPlayTime.h"
#include "audio/effects/SoundSpawner.h"
#include "audio/effects/TimeAffectedSound.h"
#include "engine/content/ClassRegistry.h"

void RegisterSoundClasses(engine::ClassRegistry& classes)
{
    classes.Add<SoundPlayTime, SoundSpawner, TimeAffectedSound, VariableSound>();
}
