#include "engine/runtime/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

FramePacer::FramePacer(float framesPerSecond)
    : period(std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<float>(1 / framesPerSecond)))
{
}

float FramePacer::WaitForNextFrame()
{
    // Counting from when the frame was due, not from the waking, keeps oversleeping from adding up.
    due = std::max(due, SteadyClock::now());
    std::this_thread::sleep_until(std::exchange(due, due + period));
    const SteadyClock::time_point now = SteadyClock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

} // namespace engine
