#pragma once

namespace engine {

/// The shape of a timed change. "In" starts gently, "Out" ends gently. Back and Elastic overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How far a change has come at `t`, which is clamped to 0..1. Exactly 0 and 1 at the two ends.
float Eased(Ease ease, float t);

} // namespace engine
