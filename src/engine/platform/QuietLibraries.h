#pragma once

namespace engine {

/// Silences the standard error stream while it lives. Device libraries print pages while they search for hardware
/// that is not there; the player gets one line of ours instead.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    int savedStream;
};

} // namespace engine
