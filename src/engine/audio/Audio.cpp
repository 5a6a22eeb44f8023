/*
 * Works out once a frame how each playing source sounds from the listener's ears, and has the
 * mixer play the result.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Search.h"

namespace engine {

void AudioListener::OnEnable()
{
    Use<Audio>().listeners.emplace_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(Use<Audio>().listeners, this);
}

Audio::Audio() : Audio(nullptr) {}

Audio::Audio(std::unique_ptr<AudioDevice> device) : mixer(std::move(device)) {}

void Audio::OnSound()
{
    if (!listeners.empty()) {
        earPosition = listeners.back()->GetTransform().Position();
        earRotation = listeners.back()->GetTransform().Rotation();
    }
    const Quaternion intoEarSpace = earRotation.Inverse();

    // Both lists hold raw pointers into the sources, so they are rebuilt each time.
    playing.clear();
    playbacks.clear();
    ForEachLoaded<AudioSource>([&](AudioSource& source) {
        if (!source.IsPlaying())
            return;
        const Vector3 offset = intoEarSpace * (source.GetTransform().Position() - earPosition);
        source.listPlaybacks(source.hearing(offset, masterVolume), playbacks);
        playing.push_back(&source);
    });
    mixer.Mix(playbacks, Time::RealDelta());
    // Only after mixing, since `playbacks` points into the sources, and dropping a one-shot moves
    // or destroys what it points to.
    for (AudioSource* source : playing)
        source->dropFinished();
}

} // namespace engine
