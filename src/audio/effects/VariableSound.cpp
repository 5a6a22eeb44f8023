/*
 * Picks one clip at random and rolls a volume and a pitch for it, each between the asset's own
 * limits, so that repeated calls on the same const asset give differing sounds.
 */
#include "audio/effects/VariableSound.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

void VariableSound::Describe(Fields<VariableSound>& fields)
{
    fields.Required("sourceClips", &VariableSound::sourceClips);
    fields.Optional("minimumPitch", &VariableSound::minimumPitch);
    fields.Optional("maximumPitch", &VariableSound::maximumPitch);
    fields.Optional("minimumVolume", &VariableSound::minimumVolume);
    fields.Optional("maximumVolume", &VariableSound::maximumVolume);
}

RandomizedSound VariableSound::GetNewSound() const
{
    RandomizedSound sound;
    // An empty list has to leave before an index is drawn. The caller then gets a null clip, with
    // volume and pitch at 1.
    if (sourceClips.empty()) {
        Log::Error("the sound \"{}\" has no clips", AssetName());
        return sound;
    }
    sound.clip = sourceClips[Random::Index(sourceClips.size())];
    sound.volume = Random::Range(minimumVolume, maximumVolume);
    sound.pitch = Random::Range(minimumPitch, maximumPitch);
    return sound;
}
