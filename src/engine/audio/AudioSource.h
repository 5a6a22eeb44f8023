#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a clip from its object's place, and any number of one-shots on top.
///
/// Its state changes inside each call; what is heard follows at the end of the frame. Sound runs in real time,
/// whatever the time scale, and also where there is no device. Disabling the source stops it.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);
    Status Validate() const override;

    /// From the beginning, or from a place that was set while it was stopped. Nothing happens without a clip, or
    /// while the source is disabled or its object inactive.
    void Play();
    /// Ends the clip and the one-shots, and rewinds.
    void Stop();
    /// Holds the clip where it is, and ends the one-shots.
    void Pause();
    /// Goes on after Pause; at any other time it does nothing.
    void Resume();
    /// Plays a clip once at the source's pitch, beside whatever else it plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeFactor = 1);
    /// The clip or a one-shot; false while paused.
    bool IsPlaying() const { return state == State::Playing || !oneShots.empty(); }

    /// Seconds into the clip; 0 again once it has ended.
    float PlayPosition() const { return static_cast<float>(playback.seconds); }
    void SetPlayPosition(float seconds);

    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    /// Another clip than the present one ends that one.
    void SetClip(std::shared_ptr<const AudioClip> value);
    /// 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    /// The speed of play. At 0 or below the source is silent and its time stands.
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

    /// 0 is heard alike everywhere; 1 comes from the object, and fades with the distance.
    void SetSpatialBlend(float value) { spatialBlend = Clamp01(value); }
    /// In metres. The level falls in a straight line, from full at the first distance to nothing at the second.
    void SetMinDistance(float value) { minDistance = value; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class Audio;
    enum class State { Stopped, Playing, Paused };

    struct OneShot {
        Playback playback;
        float volumeFactor = 1;
    };

    bool canPlay() const { return IsEnabled() && GetObject().IsActive(); }
    void rewind();
    /// `offset` is the source's position in the listener's space.
    Hearing hearing(Vector3 offset, float masterVolume) const;
    void listPlaybacks(const Hearing& hearing, std::vector<Playback*>& list);
    void dropFinished();

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = true;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 50;

    State state = State::Stopped;
    Playback playback;
    std::vector<OneShot> oneShots;
};

/// While it is enabled, the clip of the AudioSource beside it echoes, in mono. The repeats end with the clip.
class AudioEcho : public Component {
public:
    static void Describe(Fields<AudioEcho>& fields);

    /// Seconds between repeats, up to 5.
    float Delay() const { return delay; }
    void SetDelay(float seconds) { delay = Clamp(seconds, 0, EchoSettings::LongestDelay); }
    EchoSettings Settings() const { return {delay, decay, wet, dry}; }

private:
    float delay = EchoSettings{}.delay;
    float decay = EchoSettings{}.decay;
    float wet = EchoSettings{}.wet;
    float dry = EchoSettings{}.dry;
};

} // namespace engine
