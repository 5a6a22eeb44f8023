#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/CaptureDevices.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"

namespace engine {

/// Records from one microphone at a time, into a clip that a source plays live. A service.
class Microphone : public System {
public:
    static constexpr int Rate = 44100;
    static constexpr std::size_t ClipSeconds = 10;

    /// Without devices there is no microphone.
    explicit Microphone(std::unique_ptr<CaptureDevices> devices = nullptr) : devices(std::move(devices)) {}

    /// The names of the microphones that are there now, the default one first.
    std::vector<std::string> Devices();

    /// Ends any recording and begins a new one. A source plays the clip as it arrives: its pitch shifts the voice,
    /// and leaves the pace alone.
    Result<std::shared_ptr<AudioClip>> Start(const std::string& device);
    void End();
    /// How many samples this recording has taken so far; 0 when there is none.
    std::size_t Position() const { return samples ? samples->Count() : 0; }

    void OnInput() override;

private:
    std::unique_ptr<CaptureDevices> devices;
    std::unique_ptr<Capture> capture;
    std::shared_ptr<LiveSamples> samples;
    Once noDevice;
};

} // namespace engine
