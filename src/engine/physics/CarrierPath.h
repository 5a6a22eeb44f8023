#pragma once

#include "engine/core/Log.h"
#include "engine/physics/Pose.h"

namespace engine {

class SimulatedBody;

constexpr int SubSteps = 4;

/// The way that a transform which the game moves takes through a physics step.
///
/// The game moves things once a frame, and physics runs behind it in steps of another length. Interpolating the world
/// pose would cut across the circle that a gondola is carried along, so each ancestor's local pose is interpolated and
/// the results are composed. The chain begins at the world, or at the nearest simulated body above.
class CarrierPath {
public:
    /// Null stands for the world.
    explicit CarrierPath(Transform* carrier);

    /// The body that the poses are relative to; null for the world.
    SimulatedBody* Base() const { return base; }

    /// Notes what the frame has done, to tell it from what the callbacks of a physics step will do.
    void BeginFrame();
    /// Notes what the late callbacks have done, after the steps of their frame were over.
    void EndFrame();
    /// Works out the coming step. `lag` is the time from its end to the present frame.
    void Plan(float seconds, float lag);

    bool IsMoving() const { return moving; }
    /// At the start of a sub-step; SubSteps gives the end of the last.
    const Pose& At(int subStep) const { return poses[static_cast<std::size_t>(subStep)]; }

private:
    struct Link {
        Ref<Transform> transform;
        /// Local poses: at the start of the step, and as last seen.
        Pose from;
        Pose seen;
        /// For one that was moved late in the last frame: its pose before that, and the length of that frame.
        Pose beforeLateMove;
        float lateSeconds = 0;
    };

    void trace();
    bool isIntact() const;
    Pose read(const Link& link);

    Ref<Transform> carrier;
    float frameSeconds = 0;
    SimulatedBody* base = nullptr;
    /// From the top down to the carrier.
    std::vector<Link> links;
    std::array<Pose, SubSteps + 1> poses;
    bool moving = false;
    Once badPose;
};

} // namespace engine
