#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource;

/// The player's ears, usually beside a camera. Of several, the one that was enabled last hears; while there is none,
/// the ears stay where they were.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Brings the sources to the listener once a frame. A service.
class Audio : public System {
public:
    /// Silent, though the time of the sources runs.
    Audio();
    explicit Audio(std::unique_ptr<AudioDevice> device);

    /// 0 to 1, on top of every source's own.
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float value) { masterVolume = Clamp01(value); }

    /// Null when there is none.
    AudioDevice* Device() const { return mixer.Device(); }

    void OnSound() override;

private:
    friend class AudioListener;

    Mixer mixer;
    float masterVolume = 1;
    Refs<AudioListener> listeners;
    Vector3 earPosition;
    Quaternion earRotation;
    std::vector<AudioSource*> playing;
    std::vector<Playback*> playbacks;
};

} // namespace engine
