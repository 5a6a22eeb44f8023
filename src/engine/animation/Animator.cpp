/*
 * Moves every active animator forward once in each animation step, then poses its objects and
 * applies root motion. What an animator is doing sits in its Playback, made from the graph on
 * first need: the parameter values, one LayerPlayer for each layer, and a Rig that binds to the
 * objects at the first pose. The public calls reach it through playing() or findLayer(), so none
 * has to wait for OnEnable. In advance() the layers change the parameters and their own times
 * first, and the rig then reads both.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Rig.h"
#include "engine/core/Lists.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Search.h"

namespace engine {

class Animators : public System {
    void OnAnimation() override
    {
        ForEachLoaded<Animator>([](Animator& animator) {
            // A disabled animator is passed over, not reset, so it goes on later from where it
            // stood.
            if (animator.IsActiveAndEnabled())
                animator.advance();
        });
    }
};

// Holds the graph by reference, so the Animator's shared pointer must keep that graph alive for as
// long as this exists.
class Animator::Playback {
public:
    explicit Playback(const AnimationGraph& played) : graph(played) { Reset(); }

    // The rig is kept. Binding again would take the pose of the moment for the rest values.
    void Reset()
    {
        parameters.clear();
        // Values stay in the graph's order, since the indices from FindParameter and those in
        // conditions and blends point straight into this list.
        for (const AnimationGraph::Parameter& parameter : graph.Parameters())
            parameters.push_back(parameter.initial);
        layers.clear();
        for (const AnimationLayer& layer : graph.Layers())
            layers.emplace_back(layer);
    }

    LayerPlayer* FindLayer(int index)
    {
        return IsIndex(layers, index) ? &layers[static_cast<std::size_t>(index)] : nullptr;
    }

    /// Binds late, so that a template and a pooled copy that was never shown cost nothing.
    void Pose(Transform& root)
    {
        if (!rig)
            rig.emplace(graph, root);
        rig->Pose(layers, parameters);
    }

    // With no renderers below the root the answer is false, so an animator set to OnlyWhenSeen
    // then never poses in advance().
    bool IsSeen(const Transform& root)
    {
        if (!renderers)
            renderers = root.FindAllInChildren<Renderer>(Include::Inactive);
        return std::ranges::any_of(*renderers,
                                   [](const Renderer* renderer) { return renderer && renderer->IsVisible(); });
    }

    std::vector<float> parameters;
    std::vector<LayerPlayer> layers;

private:
    const AnimationGraph& graph;
    std::optional<Rig> rig;
    std::optional<Refs<Renderer>> renderers;
};

void Animator::Describe(Fields<Animator>& fields)
{
    fields.Required("graph", &Animator::graph);
    fields.Optional("speed", &Animator::speed);
    fields.Optional("culling", &Animator::culling);
    fields.Optional("realTime", &Animator::realTime);
}

// Defined here, where Playback is complete, because the unique_ptr to it cannot be destroyed with
// the header's forward declaration alone.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable()
{
    Use<Animators>();
}

Animator::Playback* Animator::playing() const
{
    if (!playback && graph)
        playback = std::make_unique<Playback>(*graph);
    return playback.get();
}

// Parameters and states share the one complaint, so a warning about either silences both.
void Animator::complain(std::string_view kind, std::string_view unknownName) const
{
    if (complaint.First())
        Log::Warning("{}: the animator has no {} \"{}\"", Path(), kind, unknownName);
}

bool Animator::HasParameter(std::string_view name) const
{
    return graph && graph->FindParameter(name);
}

void Animator::SetFloat(std::string_view parameter, float value)
{
    // playing() comes first: when it is not null, both the graph and the playback are there to
    // use. A value that is not finite is stored as 0, which keeps it out of the blend weights and
    // clip times.
    if (const std::optional<std::size_t> index = playing() ? graph->FindParameter(parameter) : std::nullopt)
        playback->parameters[*index] = std::isfinite(value) ? value : 0;
    else
        complain("parameter", parameter);
}

float Animator::GetFloat(std::string_view parameter) const
{
    if (const std::optional<std::size_t> index = playing() ? graph->FindParameter(parameter) : std::nullopt)
        return playback->parameters[*index];
    complain("parameter", parameter);
    return 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    // A layer that does not exist ends in the same warning as an unknown state.
    LayerPlayer* player = findLayer(layer);
    if (player && player->Play(state, normalizedTime))
        playback->Pose(GetTransform());
    else
        complain("state", state);
}

void Animator::Reset()
{
    // Without a playback nothing has left its start values, and the first use will begin from
    // them.
    if (!playback)
        return;
    playback->Reset();
    playback->Pose(GetTransform());
}

LayerPlayer* Animator::findLayer(int layer) const
{
    return playing() ? playback->FindLayer(layer) : nullptr;
}

std::string_view Animator::CurrentState(int layer) const
{
    const LayerPlayer* player = findLayer(layer);
    return player ? std::string_view(player->State().name) : "";
}

bool Animator::IsInTransition(int layer) const
{
    const LayerPlayer* player = findLayer(layer);
    return player && player->IsInTransition();
}

void Animator::advance()
{
    if (!playing())
        return;
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * std::max(speed, 0.0f);
    // Layers advance before the culling test, so that transitions and triggers go on while nothing
    // is seen.
    for (LayerPlayer& layer : playback->layers)
        layer.Advance(seconds, playback->parameters);
    if (culling == AnimatorCulling::OnlyWhenSeen && !playback->IsSeen(GetTransform()))
        return;
    // Posing goes before moving, as the pose may itself write the root's transform, from which the
    // motion is then measured. The first layer alone gives root motion.
    playback->Pose(GetTransform());
    moveRoot(playback->layers.front().Velocity(playback->parameters) * seconds);
}

void Animator::moveRoot(Vector3 localDelta)
{
    Transform& root = GetTransform();
    // Worked out anew at each use, because a listener may already have moved the object when the
    // next one is told.
    const auto motion = [&] {
        const Vector3 delta = root.LocalToWorld().TransformVector(localDelta);
        return RootMotion{delta, root.Position() + delta};
    };
    bool heard = false;
    ForEachComponent<IRootMotionListener>([&](IRootMotionListener& listener) {
        if (dynamic_cast<Component&>(listener).IsActiveAndEnabled()) {
            heard = true;
            listener.OnRootMotion(motion());
        }
    });
    // Skipping a zero step leaves the transform untouched.
    if (!heard && localDelta != Vector3::Zero)
        root.SetPosition(motion().position);
}

} // namespace engine
