#pragma once

#include "engine/animation/AnimationGraph.h"

#include <span>

namespace engine {

/// Where one animator stands in one layer of its graph. It knows nothing of the objects that are moved.
class LayerPlayer {
public:
    /// A clip that shows in the layer's pose.
    struct Part {
        const AnimationMotion* motion = nullptr; ///< Null for a state that plays nothing.
        float weight = 0;
        float seconds = 0; ///< Into the clip.

        bool operator==(const Part&) const = default;
    };

    /// At most three clips for each of two states. The weights add up to 1.
    struct Mix {
        std::array<Part, 6> parts;
        std::size_t count = 0;

        std::span<const Part> Parts() const { return {parts.data(), count}; }
        bool operator==(const Mix&) const = default;
    };

    explicit LayerPlayer(const AnimationLayer& layer);

    /// Jumps to a state, and ends any transition. False when there is none of that name.
    bool Play(std::string_view stateName, float normalizedTime);
    /// Takes the first transition that applies, using up its triggers, and then moves on in time. A transition runs to
    /// its end before another begins.
    void Advance(float seconds, std::span<float> parameters);

    const AnimationState& State() const { return *current.state; }
    bool IsInTransition() const { return transition != nullptr; }

    Mix CurrentMix(std::span<const float> parameters) const;
    /// The root motion, in metres a second.
    Vector3 Velocity(std::span<const float> parameters) const;

private:
    struct Cursor {
        const AnimationState* state = nullptr;
        float time = 0; ///< In lengths.
    };

    /// Whether its time and conditions hold; which states it leaves, the states' exits say.
    bool applies(const AnimationTransition& candidate, std::span<const float> parameters) const;
    /// The next state's share in the pose.
    float faded() const { return transition ? SmoothStep(0, 1, fadeSeconds / transition->duration) : 0; }

    const AnimationLayer* layer;
    Cursor current;
    Cursor next;
    const AnimationTransition* transition = nullptr;
    float fadeSeconds = 0;
};

} // namespace engine
