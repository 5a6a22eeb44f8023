#pragma once

#include "engine/audio/AudioSource.h"

/// Lets the source beside it slow down and speed up with the game's time.
class TimeAffectedSound : public engine::Component {
public:
    /// The pitch at a time scale of 1; at first the source's own.
    void SetInitialPitch(float pitch) { initialPitch = pitch; }

protected:
    void OnStart() override
    {
        audioSource = FindComponent<engine::AudioSource>();
        if (audioSource)
            initialPitch = audioSource->Pitch();
    }

    void OnLateFrame() override
    {
        if (audioSource)
            audioSource->SetPitch(initialPitch * engine::Time::Scale());
    }

private:
    engine::Ref<engine::AudioSource> audioSource;
    float initialPitch = 1;
};
