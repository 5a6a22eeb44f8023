#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

/// Plays several particle systems together, and the audio source on its object if there is one.
class ParticleSystemsGroup : public engine::Component {
public:
    static void Describe(engine::Fields<ParticleSystemsGroup>& fields);

    void Play();
    /// The sound plays on.
    void Stop();

protected:
    void OnStart() override;

private:
    engine::Refs<engine::ParticleSystem> particleSystems;
    /// Whether it plays, or stops, when it starts.
    bool startOnPlay = true;
};

/// Stops a group so many seconds after its own start, and then removes itself.
class StopParticleSystemsGroupAfterSeconds : public engine::Component {
public:
    static void Describe(engine::Fields<StopParticleSystemsGroupAfterSeconds>& fields);

protected:
    void OnStart() override { StartRoutine(stopLater()); }

private:
    engine::Routine stopLater();

    float seconds = 10;
    engine::Ref<ParticleSystemsGroup> group;
};
