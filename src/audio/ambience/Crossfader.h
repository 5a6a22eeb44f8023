#pragma once

#include "audio/effects/VariableSound.h"
#include "engine/audio/AudioSource.h"

#include <array>

/// Plays an endless chain of a sound's variants on the first two sources at or below its object, each variant fading
/// into the next.
class Crossfader : public engine::Component {
public:
    static void Describe(engine::Fields<Crossfader>& fields);
    engine::Status Validate() const override;

    /// Fades over to this sound as soon as a source is free.
    void SetNewVariableSound(std::shared_ptr<VariableSound> sound);

    /// A factor on both sources, from 0 to 1.
    float TargetVolumePercent() const { return targetVolumePercent; }
    void SetTargetVolumePercent(float level) { targetVolumePercent = level; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    struct VolumeWrapper {
        float volume = 0;
    };

    engine::Routine cycle(std::shared_ptr<VariableSound> sound);
    engine::Routine queue(RandomizedSound variant);
    engine::Routine fade(std::size_t index, float start, float target);

    float fadeTime = 1;

    engine::Refs<engine::AudioSource> sources;
    std::array<VolumeWrapper, 2> volumes;
    float targetVolumePercent = 0;
    bool isFirst = true;
    engine::RoutineHandle cycling;
    engine::RoutineHandle queueing;
};
