#pragma once

#include "engine/audio/AudioSource.h"

/// Plays one clip on the audio source beside it, some time after it is asked to.
class SoundPlayTime : public engine::Component {
public:
    static void Describe(engine::Fields<SoundPlayTime>& fields);

    /// Each call has a wait of its own.
    void PlaySound() { StartRoutine(play()); }

protected:
    void OnEnable() override;

private:
    engine::Routine play();

    std::shared_ptr<const engine::AudioClip> sound01;
    /// Plays without the wait.
    bool playOnAwake = false;
    float waitTime = 1;

    engine::Ref<engine::AudioSource> audioSource;
};
