#pragma once

#include "engine/animation/AnimationTarget.h"
#include "engine/animation/LayerPlayer.h"

namespace engine {

/// The objects that one animator moves, bound to the channels of its graph.
class Rig {
public:
    /// Logs the names that it cannot find, and does without them.
    Rig(const AnimationGraph& graph, Transform& root);

    /// Does nothing when the layers show what they showed the last time.
    void Pose(std::span<const LayerPlayer> layers, std::span<const float> parameters);

private:
    struct Channel {
        AnimationTarget target;
        bool isRotation = false;
        unsigned layers = 0; ///< A bit for each layer whose mask admits it.
        Vector4 value;
        Vector4 sum; ///< Of the weighted clips of the layer that is being laid on.
        float weight = 0;

        void Add(Vector4 part, float share);
    };

    void admit(const AnimationLayer& layer, unsigned layerBit, Transform& root);
    void layOn(std::size_t layer);
    static Vector4 sample(const AnimationTrack& track, float seconds, const Channel& channel);

    const AnimationGraph& graph;
    std::vector<Channel> channels;
    std::vector<LayerPlayer::Mix> shown;
};

} // namespace engine
