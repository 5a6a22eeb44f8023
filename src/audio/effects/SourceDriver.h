#pragma once

#include "engine/audio/AudioSource.h"

/// Base of a component that works the audio source on its own object. Content without that source fails to load.
class SourceDriver : public engine::Component {
public:
    engine::Status Validate() const override
    {
        if (!FindComponent<engine::AudioSource>())
            return engine::Fail("needs an AudioSource on its object");
        return {};
    }

protected:
    /// A subclass that overrides this calls it.
    void OnWake() override { audioSource = FindComponent<engine::AudioSource>(); }

    engine::Ref<engine::AudioSource> audioSource;
};
