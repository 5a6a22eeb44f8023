/*
 * Gives sound held in memory and live recordings the same reading interface. Each reader keeps its
 * own place, so several can read the same samples. A live place counts from the first sample that
 * ever arrived, and becomes a ring index only at access.
 */
#include "engine/audio/SampleReader.h"

#include <algorithm>

namespace engine {
namespace {

class FixedReader final : public SampleReader {
public:
    explicit FixedReader(std::span<const float> all) : all(all) {}

    Result<std::size_t> Read(std::span<float> samples) override
    {
        const std::size_t count = std::min(samples.size(), all.size() - next);
        std::ranges::copy(all.subspan(next, count), samples.begin());
        next += count;
        return count;
    }

    void Seek(std::size_t frame) override { next = std::min(frame, all.size()); }

private:
    std::span<const float> all;
    std::size_t next = 0;
};

class LiveReader final : public SampleReader {
public:
    // A lag beyond the capacity would reach samples that are already overwritten.
    LiveReader(const LiveSamples& live, std::size_t maxLag) : live(live), maxLag(std::min(maxLag, live.Capacity())) {}

    Result<std::size_t> Read(std::span<float> samples) override
    {
        // With 10000 arrived, a place at 2000 and a limit of 3000, reading goes on at 7000.
        next = live.Count() - std::min(live.Count() - next, maxLag);
        const std::size_t count = std::min(samples.size(), live.Count() - next);
        for (float& sample : samples.first(count))
            sample = live[next++];
        return count;
    }

    /// A live sound has only its present.
    void Seek(std::size_t) override { next = live.Count(); }

private:
    const LiveSamples& live;
    std::size_t maxLag;
    std::size_t next = 0;
};

} // namespace

void LiveSamples::Append(std::span<const float> samples)
{
    for (const float sample : samples)
        ring[count++ % ring.size()] = sample;
}

std::unique_ptr<SampleReader> ReadSamples(std::span<const float> samples)
{
    return std::make_unique<FixedReader>(samples);
}

std::unique_ptr<SampleReader> ReadSamples(const LiveSamples& samples, std::size_t maxLag)
{
    return std::make_unique<LiveReader>(samples, maxLag);
}

} // namespace engine
