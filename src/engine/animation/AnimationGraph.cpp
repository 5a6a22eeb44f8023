/*
 * Reads a graph of parameters and layered states from content, then resolves the names in it to
 * indices. FromContent must run before Prepare: it only gathers names, as the lists they refer to
 * are complete only afterwards. Prepare links layer by layer, the states first, then the
 * transitions, then the start state, and stops at the first name it cannot find. On the way it
 * builds the channel list that the whole graph shares and each state's list of exits.
 */
#include "engine/animation/AnimationGraph.h"

#include <algorithm>

namespace engine {
namespace {

// Lets content write true or 2 for the same kind of value; true becomes 1 and false 0.
struct FlagOrNumber {
    float number = 0;

    void FromContent(const Value& value, Reader& reader)
    {
        if (value.AsFlag())
            number = static_cast<float>(*value.AsFlag());
        else
            reader.Read(value, number);
    }
};

// Resolves a name among the layer's linked states, so the states must be in layer.states by now.
Status linkState(GraphName& state, const AnimationLayer& layer)
{
    const auto found = std::ranges::find(layer.states, state.name, &AnimationState::name);
    if (found == layer.states.end())
        return Fail("there is no state named \"{}\"", state.name);
    state.index = static_cast<std::size_t>(found - layer.states.begin());
    return {};
}

} // namespace

void GraphNames::FromContent(const Value& value, Reader& reader)
{
    if (value.AsText())
        reader.Read(value, emplace_back());
    else
        reader.Read<std::vector<GraphName>>(value, *this);
}

void AnimationMotion::FromContent(const Value& value, Reader& reader)
{
    reader.Allow(value, {"at", "clip"});
    reader.Required(value, "clip", clip);
    // A blend by one parameter may write a plain number, which fills x and leaves y as it was.
    if (value["at"].AsNumber())
        reader.Required(value, "at", at.x);
    else
        reader.Required(value, "at", at);
}

void AnimationState::FromContent(const Value& value, Reader& reader)
{
    // A state may be just a clip, by name or written in place; it then has one motion and the
    // default speed.
    if (value.AsText() || value.ClassName() == "AnimationClip")
        return reader.Read(value, motions.emplace_back().clip);
    if (!value.AsTable())
        return reader.Expected("a clip or a table", value);
    reader.Allow(value, {"clip", "blend", "by", "offset", "speed"});
    reader.Optional(value, "offset", offset);
    if (reader.Optional(value, "speed", speed) && speed < 0)
        reader.Fail("the speed must not be negative");
    // A blend and a clip exclude each other. A table with neither leaves motions empty, which is a
    // state that plays nothing.
    if (reader.Optional(value, "blend", motions)) {
        reader.Required(value, "by", blendBy);
        if (motions.empty() || blendBy.empty() || blendBy.size() > 2 || !value["clip"].IsNil())
            reader.Fail("a blend takes a list of clips, and is by one or two parameters");
    } else if (!value["clip"].IsNil()) {
        reader.Required(value, "clip", motions.emplace_back().clip);
    }
}

void AnimationConditions::FromContent(const Value& value, Reader& reader)
{
    if (value.AsText())
        return reader.Read(value, all.emplace_back().parameter);
    if (!value.AsTable())
        return reader.Expected("a trigger or a table of conditions", value);
    // Items without a key are triggers and keep the default test, Triggered.
    for (const Value& trigger : value.AsTable()->items)
        reader.Read(trigger, all.emplace_back().parameter);
    for (const Table::Entry& entry : value.AsTable()->entries) {
        const Reader::Step step(reader, entry.key);
        FlagOrNumber bound;
        // A plain value is a test for equality: move = true becomes Equals 1. A table adds a
        // condition for each bound it has, so { above = 0.1, below = 0.5 } adds two on the same
        // parameter.
        if (!entry.value.AsTable()) {
            reader.Read(entry.value, bound);
            all.push_back({{entry.key}, Test::Equals, bound.number});
            continue;
        }
        reader.Allow(entry.value, {"isNot", "above", "below"});
        for (const auto& [key, test] :
             {std::pair{"isNot", Test::IsNot}, {"above", Test::Above}, {"below", Test::Below}}) {
            if (reader.Optional(entry.value, key, bound))
                all.push_back({{entry.key}, test, bound.number});
        }
    }
}

void AnimationTransition::Describe(Fields<AnimationTransition>& fields)
{
    fields.Optional("from", &AnimationTransition::from);
    fields.Required("to", &AnimationTransition::to);
    fields.Optional("when", &AnimationTransition::when);
    fields.Optional("exitTime", &AnimationTransition::exitTime);
    fields.Optional("duration", &AnimationTransition::duration);
}

void AnimationLayer::Describe(Fields<AnimationLayer>& fields)
{
    fields.Required("start", &AnimationLayer::start);
    fields.Required("states", &AnimationLayer::authoredStates);
    fields.Optional("transitions", &AnimationLayer::transitions);
    fields.Optional("mask", &AnimationLayer::mask);
    fields.Optional("weight", &AnimationLayer::weight);
}

// The index is a place in the list of ordinary parameters and triggers together. If a name occurs
// twice, the first entry is found.
std::optional<std::size_t> AnimationGraph::FindParameter(std::string_view name) const
{
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? std::nullopt : std::optional<std::size_t>(found - parameters.begin());
}

void AnimationGraph::FromContent(const Value& value, Reader& reader)
{
    reader.Allow(value, {"name", "parameters", "triggers", "start", "states", "transitions", "layers"});
    std::map<std::string, FlagOrNumber> initialValues;
    reader.Optional(value, "parameters", initialValues);
    // Ordinary parameters come first, in the map's order by name, and triggers follow in the order
    // they were written.
    for (const auto& [name, initial] : initialValues)
        parameters.push_back({name, initial.number, false});
    GraphNames triggers;
    reader.Optional(value, "triggers", triggers);
    for (const GraphName& trigger : triggers)
        parameters.push_back({trigger.name, 0, true});

    reader.Optional(value, "layers", layers);
    // The graph's own states go in front of the layers read above, which makes them layer 0. The
    // reference stays good because nothing below adds another layer.
    AnimationLayer& base = *layers.emplace(layers.begin());
    reader.Required(value, "start", base.start);
    reader.Required(value, "states", base.authoredStates);
    reader.Optional(value, "transitions", base.transitions);
}

Status AnimationGraph::Prepare()
{
    // The count includes layer 0, so content can list at most 31 more.
    if (layers.size() > MaxLayers)
        return Fail("there are more than {} layers", MaxLayers);
    for (AnimationLayer& layer : layers) {
        if (Status linked = link(layer); !linked)
            return linked;
    }
    return {};
}

Status AnimationGraph::link(AnimationLayer& layer)
{
    // Moves the states out of the map into a vector, in order of their names. Their places there
    // are the indices that transitions and the start state use, so this loop must finish before
    // any of those are linked.
    for (auto& [name, state] : std::exchange(layer.authoredStates, {})) {
        state.name = name;
        if (const Status linked = link(state); !linked)
            return Fail("state \"{}\": {}", name, linked.Message());
        layer.states.push_back(std::move(state));
    }
    for (std::size_t place = 0; place < layer.transitions.size(); ++place) {
        AnimationTransition& transition = layer.transitions[place];
        if (const Status linked = link(transition, layer); !linked)
            return Fail("transition to \"{}\": {}", transition.to.name, linked.Message());
        // A transition without sources leaves every state but its target.
        for (std::size_t state = 0; state < layer.states.size(); ++state) {
            const auto isState = [state](const GraphName& source) { return source.index == state; };
            // With three states, a transition to state 1 without sources becomes an exit of states
            // 0 and 2. A state can be left for itself only if it is listed as a source. The outer
            // loop runs in list order, so each exits list does too, and that order decides which
            // transition is taken first.
            if (transition.from.empty() ? state != transition.to.index : std::ranges::any_of(transition.from, isState))
                layer.states[state].exits.push_back(place);
        }
    }
    return linkState(layer.start, layer);
}

Status AnimationGraph::link(AnimationState& state)
{
    for (AnimationMotion& motion : state.motions) {
        for (const AnimationTrack& track : motion.clip->Tracks()) {
            // Tracks that drive the same property of the same object share one channel, across
            // clips, states and layers. If none matches, index equals the old size, which is the
            // place that push_back then fills.
            const auto index = static_cast<std::size_t>(std::ranges::find(channels, track.channel) - channels.begin());
            if (index == channels.size())
                channels.push_back(track.channel);
            motion.channels.push_back(index);
        }
    }
    // With one parameter the motions are put in rising order of their position; those at the same
    // position keep their written order. Each motion carries its own channel list, so sorting
    // after the loop above does not mix them up.
    if (state.blendBy.size() == 1)
        std::ranges::stable_sort(state.motions, {}, [](const AnimationMotion& motion) { return motion.at.x; });
    for (GraphName& parameter : state.blendBy) {
        if (Status linked = linkParameter(parameter, false); !linked)
            return linked;
    }
    return state.offset ? linkParameter(*state.offset, false) : Status{};
}

Status AnimationGraph::link(AnimationTransition& transition, const AnimationLayer& layer) const
{
    // Without this a transition that has no conditions would have nothing to wait for; now it
    // waits until the source has played one length.
    if (transition.when.all.empty() && !transition.exitTime)
        transition.exitTime = 1;
    for (auto& condition : transition.when.all) {
        // A Triggered test must name a trigger, and any other test an ordinary parameter.
        if (Status linked = linkParameter(condition.parameter, condition.test == AnimationConditions::Test::Triggered);
            !linked)
            return linked;
    }
    for (GraphName& source : transition.from) {
        if (Status linked = linkState(source, layer); !linked)
            return linked;
    }
    return linkState(transition.to, layer);
}

Status AnimationGraph::linkParameter(GraphName& name, bool asTrigger) const
{
    const std::optional<std::size_t> index = FindParameter(name.name);
    // A name of the wrong kind is refused like an unknown one, so blends, offsets and comparisons
    // cannot refer to a trigger.
    if (!index || parameters[*index].isTrigger != asTrigger)
        return Fail("there is no {} named \"{}\"", asTrigger ? "trigger" : "parameter", name.name);
    name.index = *index;
    return {};
}

} // namespace engine
