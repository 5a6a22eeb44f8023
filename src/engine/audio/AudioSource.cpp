/*
 * Keeps what one source is playing, a main playback and its one-shots, and works out how they
 * sound. Play, Pause and Stop change only the state kept here. Once a frame Audio passes the
 * result of hearing to listPlaybacks, mixes, and then calls dropFinished. That order matters,
 * because the list holds pointers into this object.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace engine {
namespace {

constexpr float HighestPitch = 10;

/// What is no number, such as a speed that was divided by a frame of no length, counts as 0.
float Within(float value, float highest)
{
    // The comparison is false for NaN, so that gives 0, as negative values do.
    return value > 0 ? std::min(value, highest) : 0;
}

} // namespace

void AudioSource::Describe(Fields<AudioSource>& fields)
{
    fields.Optional("clip", &AudioSource::clip);
    fields.Optional("volume", &AudioSource::volume);
    fields.Optional("pitch", &AudioSource::pitch);
    fields.Optional("loop", &AudioSource::loop);
    fields.Optional("playOnEnable", &AudioSource::playOnEnable);
    fields.Optional("spatialBlend", &AudioSource::spatialBlend);
    fields.Optional("minDistance", &AudioSource::minDistance);
    fields.Optional("maxDistance", &AudioSource::maxDistance);
    fields.Operation("Play", &AudioSource::Play);
    fields.Operation("Stop", &AudioSource::Stop);
}

Status AudioSource::Validate() const
{
    if (volume != Clamp01(volume) || spatialBlend != Clamp01(spatialBlend))
        return Fail("volume and spatialBlend must lie between 0 and 1");
    if (maxDistance <= minDistance)
        return Fail("maxDistance must lie beyond minDistance");
    return {};
}

void AudioSource::OnEnable()
{
    Use<Audio>();
    // A paused source stays paused when it is enabled again.
    if (playOnEnable && state == State::Stopped)
        Play();
}

void AudioSource::Play()
{
    if (!clip || !canPlay())
        return;
    // From a stop it begins where SetPlayPosition left it, while a playing or paused source starts
    // over.
    if (state != State::Stopped)
        rewind();
    state = State::Playing;
}

void AudioSource::Stop()
{
    rewind();
    oneShots.clear();
}

void AudioSource::Pause()
{
    if (state == State::Playing)
        state = State::Paused;
    playback.Interrupt();
    // One-shots are dropped, not held, so Resume brings back only the main playback.
    oneShots.clear();
}

void AudioSource::Resume()
{
    if (state == State::Paused)
        state = State::Playing;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeFactor)
{
    if (oneShotClip && canPlay())
        oneShots.push_back({{.clip = std::move(oneShotClip)}, volumeFactor});
}

void AudioSource::SetPlayPosition(float seconds)
{
    playback.seconds = Within(seconds, clip ? clip->Length() : 0);
    playback.Interrupt();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value)
{
    // Giving it the same clip again must not interrupt the playback.
    if (value == clip)
        return;
    clip = std::move(value);
    rewind();
}

// Leaves the one-shots alone, so a new clip or the end of the main one does not cut them off.
void AudioSource::rewind()
{
    state = State::Stopped;
    playback = {};
}

Hearing AudioSource::hearing(Vector3 offset, float masterVolume) const
{
    Hearing heard{.gain = volume * masterVolume, .pitch = Within(pitch, HighestPitch)};
    if (spatialBlend > 0) {
        const float distance = offset.Length();
        // Falls evenly from 1 at minDistance to 0 at maxDistance. With 1 and 5, a distance of 3
        // gives 0.5, and a spatialBlend of 0.5 then scales the gain by 0.75.
        const float nearness = distance >= maxDistance ? 0 : 1 - InverseLerp(minDistance, maxDistance, distance);
        heard.gain *= Lerp(1, nearness, spatialBlend);
        heard.direction = Lerp(Vector3::Forward, offset.Normalized(), spatialBlend);
    }
    heard.gain = Within(heard.gain, 1);
    return heard;
}

void AudioSource::listPlaybacks(const Hearing& heard, std::vector<Playback*>& list)
{
    if (state == State::Playing) {
        // Filled in for each mix, since rewind empties the playback and the settings may have
        // changed.
        playback.clip = clip;
        playback.loop = loop;
        playback.hearing = heard;
        if (const auto* echo = FindComponent<AudioEcho>(); echo && echo->IsEnabled())
            playback.hearing.echo = echo->Settings();
        list.push_back(&playback);
    }
    for (OneShot& oneShot : oneShots) {
        oneShot.playback.hearing = heard;
        // A factor above 1 can make up for a low gain, but the product is capped: 0.8 times 2
        // gives 1.
        oneShot.playback.hearing.gain = Within(heard.gain * oneShot.volumeFactor, 1);
        list.push_back(&oneShot.playback);
    }
}

void AudioSource::dropFinished()
{
    if (playback.finished)
        rewind();
    std::erase_if(oneShots, [](const OneShot& oneShot) { return oneShot.playback.finished; });
}

void AudioEcho::Describe(Fields<AudioEcho>& fields)
{
    fields.Optional("delay", &AudioEcho::delay);
    fields.Optional("decay", &AudioEcho::decay);
    fields.Optional("wet", &AudioEcho::wet);
    fields.Optional("dry", &AudioEcho::dry);
}

} // namespace engine
