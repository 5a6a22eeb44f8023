#pragma once

#include "engine/core/Result.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A microphone that is recording, in mono. It stops when it is destroyed.
class Capture {
public:
    virtual ~Capture() = default;
    /// Hands over samples that have arrived since the last call, and returns how many.
    virtual std::size_t Read(std::span<float> samples) = 0;
};

/// The microphones of a machine. Tests put their own in its place.
class CaptureDevices {
public:
    virtual ~CaptureDevices() = default;
    /// The default one comes first.
    virtual std::vector<std::string> Names() = 0;
    virtual Result<std::unique_ptr<Capture>> Open(const std::string& name, int rate) = 0;
};

std::unique_ptr<CaptureDevices> SystemCaptureDevices();

} // namespace engine
