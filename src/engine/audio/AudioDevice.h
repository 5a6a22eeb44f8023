#pragma once

#include "engine/core/Result.h"

#include <chrono>
#include <memory>
#include <vector>

namespace engine {

/// Where the mixed sound goes: the speakers, or memory.
class AudioDevice {
public:
    static constexpr int MemoryRate = 44100;

    static Result<std::unique_ptr<AudioDevice>> OpenSpeakers();
    /// Mixes exactly as much as the frames last, so that a test can listen.
    static Result<std::unique_ptr<AudioDevice>> OpenMemory();

    AudioDevice();
    ~AudioDevice();

    /// What has gone to memory since the last call: left and right samples in turn, `MemoryRate` pairs a second.
    std::vector<float> TakeRecording() { return std::exchange(recording, {}); }

    /// Directs the sound library's calls to this device.
    void Select() const;
    /// Lets a frame's sound pass, and returns how long that was. Speakers go by their own clock.
    double Elapse(double frameSeconds);
    /// False once the speakers have been unplugged.
    bool IsConnected() const;

private:
    struct Native;

    std::unique_ptr<Native> native;
    std::chrono::steady_clock::time_point lastElapse = std::chrono::steady_clock::now();
    std::vector<float> recording;
    double framesOwed = 0;
};

} // namespace engine
