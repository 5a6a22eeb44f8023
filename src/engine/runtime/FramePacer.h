#pragma once

#include <chrono>

namespace engine {

/// Holds a loop to a highest rate. After a slow frame it does not hurry to catch up.
class FramePacer {
public:
    explicit FramePacer(float framesPerSecond);

    /// Sleeps until a frame is due, and returns the seconds since the one before began.
    float WaitForNextFrame();

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::duration period;
    SteadyClock::time_point due = SteadyClock::now();
    SteadyClock::time_point lastFrame = due - period;
};

} // namespace engine
