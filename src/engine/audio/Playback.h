#pragma once

#include "engine/audio/SampleEffects.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class AudioClip;

/// How a sound reaches the listener in this frame.
struct Hearing {
    float gain = 1;
    float pitch = 1;
    std::optional<Vector3> direction; ///< In the listener's space. Without one a stereo clip keeps its two channels.
    std::optional<EchoSettings> echo;
};

/// One playing of a clip. It is heard, and its time runs, in each frame in which the mixer is given it.
struct Playback {
    std::shared_ptr<const AudioClip> clip;
    double seconds = 0; ///< The place in the clip.
    bool loop = false;
    Hearing hearing;

    bool finished = false;    ///< The mixer sets it at the end of the clip.
    bool underWay = false;    ///< The mixer has seen it before.
    std::uint64_t ticket = 0; ///< Its claim on a voice; 0 while it has none.

    /// After a seek or a pause: the sound is taken up afresh at `seconds`.
    void Interrupt()
    {
        underWay = false;
        ticket = 0;
    }
};

} // namespace engine
