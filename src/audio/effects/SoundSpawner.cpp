/*
 * Plays single sounds in the world on pooled sources. Both forms of PlaySound end in `play`, which
 * takes a source that has stopped, or a new one, and sets it up afresh before starting it. The
 * pool grows to the largest number of sounds that were playing at once.
 */
#include "audio/effects/SoundSpawner.h"

#include "audio/effects/TimeAffectedSound.h"
#include "engine/core/Living.h"

using namespace engine;

void SoundSpawner::Describe(Fields<SoundSpawner>& fields)
{
    fields.Optional("defaultSoundRange", &SoundSpawner::defaultSoundRange);
}

AudioSource& SoundSpawner::PlaySound(const VariableSound& sound, Vector3 position, std::optional<float> range)
{
    return play(sound.GetNewSound(), position, range);
}

AudioSource& SoundSpawner::PlaySound(std::shared_ptr<const AudioClip> clip, Vector3 position,
                                     std::optional<float> range)
{
    // Only the clip is given, so volume and pitch keep the defaults of RandomizedSound.
    return play({std::move(clip)}, position, range);
}

AudioSource& SoundSpawner::idleSource()
{
    for (AudioSource& source : Living(audioSources)) {
        if (!source.IsPlaying())
            return source;
    }
    Object& object = CreateObject("Spawned Audio Source");
    object.Add<TimeAffectedSound>();
    // The source must not play by itself, since `play` gives it a clip and a place first.
    return *audioSources.emplace_back(object.Add<AudioSource>([](AudioSource& made) { made.SetPlayOnEnable(false); }));
}

AudioSource& SoundSpawner::play(RandomizedSound sound, Vector3 position, std::optional<float> range)
{
    AudioSource& source = idleSource();
    // A reused source still has the settings of its last sound, so each one is set again.
    source.SetClip(std::move(sound.clip));
    source.SetVolume(sound.volume);
    source.SetPitch(sound.pitch);
    // TimeAffectedSound rewrites the pitch every frame from its own copy, so a reused source would
    // otherwise fall back to its last sound's pitch. A pitch of 1.2 at a time scale of 0.5 plays
    // at 0.6.
    source.FindComponent<TimeAffectedSound>()->SetInitialPitch(sound.pitch);
    source.SetMinDistance(0);
    source.SetMaxDistance(range.value_or(defaultSoundRange));
    source.SetLoop(false);
    source.SetSpatialBlend(1);
    source.GetTransform().SetPosition(position);
    source.Play();
    return source;
}

void SpawnSoundAt(const SceneItem& item, const VariableSound* sound, std::optional<float> range)
{
    if (sound)
        SoundSpawner::Instance().PlaySound(*sound, item.GetTransform().Position(), range);
}
