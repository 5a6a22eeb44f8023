#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/CaptureDevices.h"

#include <vector>

/// A stretch of what the player heard.
struct Recording {
    /// Takes what the world's Audio has mixed into memory since the last call.
    static Recording Take();

    float Seconds() const;
    Recording Between(float fromSeconds, float toSeconds) const;

    /// Root mean squares: of each ear, and of both.
    float Left() const;
    float Right() const;
    float Level() const;
    /// In hertz, for a single tone.
    float Frequency() const;
    /// When the first sample louder than `threshold` comes, in seconds; infinite when none does.
    float Onset(float threshold = 0.01f) const;

    std::vector<float> left;
    std::vector<float> right;
};

/// A sine of half the full level.
std::shared_ptr<engine::AudioClip> ToneClip(float hertz, float seconds);

/// One microphone that hums a tone for the first `seconds` of each recording. Hand it to an engine::Microphone.
std::unique_ptr<engine::CaptureDevices> HummingMicrophone(float hertz, float seconds = 1e9f);
