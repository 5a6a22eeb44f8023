#pragma once

#include "engine/core/Result.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

struct SampleFormat {
    int channels = 1; ///< 1 or 2.
    int rate = 44100; ///< Frames a second; a frame is one sample for each channel.
};

/// One reading position in a clip's sound.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    /// Fills `samples` with whole frames and returns how many samples that were: fewer than fit only at the end.
    virtual Result<std::size_t> Read(std::span<float> samples) = 0;
    virtual void Seek(std::size_t frame) = 0;
};

/// The newest stretch of a mono sound that is still arriving.
class LiveSamples {
public:
    explicit LiveSamples(std::size_t capacity) : ring(capacity) {}

    void Append(std::span<const float> samples);
    /// How many samples have arrived in all.
    std::size_t Count() const { return count; }
    /// `index` counts from the very first sample, and must be among those still kept.
    float operator[](std::size_t index) const { return ring[index % ring.size()]; }
    std::size_t Capacity() const { return ring.size(); }

private:
    std::vector<float> ring;
    std::size_t count = 0;
};

/// The samples must outlive their reader.
std::unique_ptr<SampleReader> ReadSamples(std::span<const float> samples);
/// Reads what has arrived, and skips ahead when it lags by more than `maxLag` samples.
std::unique_ptr<SampleReader> ReadSamples(const LiveSamples& samples, std::size_t maxLag);

} // namespace engine
