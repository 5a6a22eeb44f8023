/*
 * Sets its clip on the source beside it when enabled, and plays it once for each call of
 * PlaySound; without a source it logs a warning and plays nothing.
 */
#include "audio/effects/SoundPlayTime.h"

using namespace engine;

void SoundPlayTime::Describe(Fields<SoundPlayTime>& fields)
{
    fields.Optional("sound01", &SoundPlayTime::sound01);
    fields.Optional("playOnAwake", &SoundPlayTime::playOnAwake);
    fields.Optional("waitTime", &SoundPlayTime::waitTime);
}

void SoundPlayTime::OnEnable()
{
    audioSource = FindComponent<AudioSource>();
    if (audioSource)
        audioSource->SetClip(sound01);
    else
        Log::Warning("{} has no audio source", Path());
}

Routine SoundPlayTime::play()
{
    // playOnAwake only drops the wait: PlaySound must still be called.
    if (!playOnAwake)
        co_await Seconds(waitTime);
    if (audioSource)
        audioSource->Play();
}
