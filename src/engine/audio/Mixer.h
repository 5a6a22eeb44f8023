#pragma once

#include "engine/audio/Playback.h"

#include <memory>
#include <span>

namespace engine {

class AudioDevice;

/// Runs the time of playbacks, and gives the device's voices to the loudest. The others, and all of them when there is
/// no device, go on unheard and are taken up at the right place when they get a voice.
class Mixer {
public:
    static constexpr std::size_t VoiceCount = 48;

    /// The device may be null.
    explicit Mixer(std::unique_ptr<AudioDevice> device);
    ~Mixer();

    AudioDevice* Device() const { return device.get(); }

    /// Once a frame, with all that is to be heard from now on; what is left out falls silent. It reorders the list.
    void Mix(std::span<Playback*> playbacks, double frameSeconds);

private:
    struct Voices;

    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<Voices> voices;
};

} // namespace engine
