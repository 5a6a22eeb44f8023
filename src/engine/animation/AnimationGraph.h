#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// A name in an animation graph, and its place in the list that it refers to once the graph is prepared.
struct GraphName {
    std::string name;
    std::size_t index = 0;

    void FromContent(const Value& value, Reader& reader) { reader.Read(value, name); }
};

/// Written as one name or a list of them.
struct GraphNames : std::vector<GraphName> {
    void FromContent(const Value& value, Reader& reader);
};

/// A clip's part in a state.
struct AnimationMotion {
    std::shared_ptr<const AnimationClip> clip;
    Vector2 at;                        ///< The parameter values at which it alone plays.
    std::vector<std::size_t> channels; ///< For each of the clip's tracks, its place among the graph's channels.

    void FromContent(const Value& value, Reader& reader);
};

/// Plays nothing, one clip, or clips that are blended by one or two parameters and kept in step.
struct AnimationState {
    std::string name;
    std::vector<AnimationMotion> motions;
    GraphNames blendBy;
    std::optional<GraphName> offset; ///< A parameter that shifts the phase of looping clips, in lengths.
    float speed = 1;
    /// The places in its layer's list of the transitions that may leave it, in the list's order.
    std::vector<std::size_t> exits;

    void FromContent(const Value& value, Reader& reader);
};

/// What must hold of the parameters: `{ "give", move = true, cheerType = 2, vely = { above = 0.1 } }`.
struct AnimationConditions {
    enum class Test { Triggered, Equals, IsNot, Above, Below };
    struct Condition {
        GraphName parameter;
        Test test = Test::Triggered;
        float value = 0;
    };

    std::vector<Condition> all;

    void FromContent(const Value& value, Reader& reader);
};

struct AnimationTransition {
    GraphNames from; ///< None means every state but the target.
    GraphName to;
    AnimationConditions when;
    /// How much of the source must have played, in lengths. Without conditions the default is 1.
    std::optional<float> exitTime;
    float duration = 0; ///< Seconds of cross-fade.

    static void Describe(Fields<AnimationTransition>& fields);
};

/// A state machine whose pose is laid over that of the layers before it.
struct AnimationLayer {
    GraphName start;
    std::map<std::string, AnimationState> authoredStates;
    std::vector<AnimationTransition> transitions; ///< The first that applies is taken.
    GraphNames mask; ///< The objects that it may move, with all below them. None means all.
    float weight = 1;

    std::vector<AnimationState> states;

    static void Describe(Fields<AnimationLayer>& fields);
};

/// Parameters, and layers of states that follow them; shared by all the animators that play it. In content, the graph's
/// own `start`, `states` and `transitions` are layer 0. docs/animation.md has the notation.
class AnimationGraph : public Asset {
public:
    static constexpr std::size_t MaxLayers = 32;

    /// Flags, whole numbers and triggers are all kept as floats.
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    const std::vector<Parameter>& Parameters() const { return parameters; }
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    const std::vector<AnimationLayer>& Layers() const { return layers; }
    /// All that any of its clips drives.
    const std::vector<AnimationChannel>& Channels() const { return channels; }

    void FromContent(const Value& value, Reader& reader);
    Status Prepare() override;

private:
    Status link(AnimationLayer& layer);
    Status link(AnimationState& state);
    Status link(AnimationTransition& transition, const AnimationLayer& layer) const;
    Status linkParameter(GraphName& name, bool asTrigger) const;

    std::vector<Parameter> parameters;
    std::vector<AnimationLayer> layers;
    std::vector<AnimationChannel> channels;
};

} // namespace engine
