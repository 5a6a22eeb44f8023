#pragma once

#include <span>
#include <vector>

namespace engine {

struct EchoSettings {
    static constexpr float LongestDelay = 5;

    float delay = 0.5f; ///< Seconds between repeats, up to `LongestDelay`.
    float decay = 0.5f; ///< 0 to 1: how loud each repeat is beside the one before.
    float wet = 1;      ///< 0 to 1: the level of the first repeat.
    float dry = 1;      ///< 0 to 1: the level of the sound itself.
};

/// Adds repeats to a mono sound. It is ours because the sound library's echo ends at a fifth of a second.
class EchoLine {
public:
    /// `rate` is the number of samples that are heard in a second.
    void Process(std::span<float> samples, const EchoSettings& settings, float rate);
    /// Forgets the repeats that are still to come.
    void Clear() { line.clear(); }

private:
    std::vector<float> line;
    std::size_t next = 0;
};

/// Changes the pitch of a mono sound and keeps its pace, as a live voice needs: it cannot be played ahead of time.
///
/// Two heads slide along a short delay line at the wanted speed, and each fades out before it jumps back.
class PitchShifter {
public:
    void Process(std::span<float> samples, float pitch);
    void Clear() { line.clear(); }

private:
    float tap(float headPhase) const;

    std::vector<float> line;
    std::size_t next = 0;
    float phase = 0;
};

} // namespace engine
