#pragma once

#include "audio/effects/VariableSound.h"
#include "engine/audio/AudioSource.h"
#include "foundation/core/SingletonComponent.h"

/// Plays one-shots at places in the world, on a pool of sources that grows as needed. It ends with the loaded scenes.
class SoundSpawner : public SingletonComponent<SoundSpawner> {
public:
    static void Describe(engine::Fields<SoundSpawner>& fields);

    /// `range` is the metres at which the sound has faded out. The source stays the pool's, and is used for another
    /// sound once it has stopped.
    engine::AudioSource& PlaySound(const VariableSound& sound, engine::Vector3 position,
                                   std::optional<float> range = {});
    engine::AudioSource& PlaySound(std::shared_ptr<const engine::AudioClip> clip, engine::Vector3 position,
                                   std::optional<float> range = {});

protected:
    bool dontDestroyOnLoad() const override { return false; }

private:
    engine::AudioSource& idleSource();
    engine::AudioSource& play(RandomizedSound sound, engine::Vector3 position, std::optional<float> range);

    float defaultSoundRange = 10;

    engine::Refs<engine::AudioSource> audioSources;
};

/// Plays a sound through the spawner where the item stands. Null plays nothing.
void SpawnSoundAt(const engine::SceneItem& item, const VariableSound* sound, std::optional<float> range = {});
