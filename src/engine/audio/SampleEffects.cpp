/*
 * Works samples over in place, each effect through a ring of past samples that carries on from
 * call to call. Between samples, `next` marks the echo's oldest entry, about to be overwritten,
 * but the shifter's newest.
 */
#include "engine/audio/SampleEffects.h"

#include "engine/math/Scalar.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float ShiftWindow = 2048; // Samples: some periods of a deep voice, and shorter than a syllable.
constexpr std::size_t ShiftLineLength = 4096;

} // namespace

void EchoLine::Process(std::span<float> samples, const EchoSettings& settings, float rate)
{
    // At least one sample, since a delay of 0 would read the oldest entry instead.
    const auto delay =
        static_cast<std::size_t>(std::max(Clamp(settings.delay, 0, EchoSettings::LongestDelay) * rate, 1.0f));
    if (line.size() < delay) {
        // New room goes in at the oldest end, so that the repeats under way keep their age.
        next = std::min(next, line.size());
        line.insert(line.begin() + static_cast<std::ptrdiff_t>(next), delay - line.size(), 0.0f);
    }
    for (float& sample : samples) {
        const float repeat = line[(next + line.size() - delay) % line.size()];
        line[next] = sample + repeat * Clamp01(settings.decay);
        next = (next + 1) % line.size();
        sample = sample * settings.dry + repeat * settings.wet;
    }
}

void PitchShifter::Process(std::span<float> samples, float pitch)
{
    line.resize(ShiftLineLength);
    for (float& sample : samples) {
        next = (next + 1) % ShiftLineLength;
        line[next] = sample;
        // The line is filled even at this pitch, so that a later change finds recent sound in it.
        if (pitch == 1)
            continue;
        // At pitch 2 the delay shrinks by one sample for each that arrives, so a head moves on by
        // two.
        phase = Repeat(phase + (1 - pitch) / ShiftWindow, 1);
        sample = tap(phase) + tap(Repeat(phase + 0.5f, 1));
    }
}

float PitchShifter::tap(float headPhase) const
{
    const float delay = headPhase * ShiftWindow;
    const std::size_t newer = next + ShiftLineLength - static_cast<std::size_t>(delay);
    const float value =
        Lerp(line[newer % ShiftLineLength], line[(newer - 1) % ShiftLineLength], delay - std::floor(delay));
    // The weights of two heads half a window apart add up to 1: at 0.25 and 0.75 both are 0.5. At
    // the jump the weight is 0.
    return value * (1 - std::abs(2 * headPhase - 1));
}

} // namespace engine
