#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"

struct RandomizedSound {
    std::shared_ptr<const engine::AudioClip> clip;
    float pitch = 1;
    float volume = 1;
};

/// A sound that is a little different each time it is heard.
class VariableSound : public engine::Asset {
public:
    static void Describe(engine::Fields<VariableSound>& fields);

    /// Without a clip when it has none to choose from, which is logged.
    RandomizedSound GetNewSound() const;

private:
    std::vector<std::shared_ptr<const engine::AudioClip>> sourceClips;
    float minimumPitch = 0.7f;
    float maximumPitch = 1.3f;
    float minimumVolume = 0.8f;
    float maximumVolume = 1;
};
