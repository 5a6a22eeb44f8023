/*
 * Blends the layers' clips into one value for each channel and writes it to the bound object. The
 * constructor binds the channels and notes which layers may drive them. Pose then starts from the
 * rest values, lays the layers on in order, and writes each channel once at the end. Between
 * layers, every channel's sum and weight must be back at zero.
 */
#include "engine/animation/Rig.h"

#include <bit>

namespace engine {
namespace {

Quaternion asRotation(Vector4 value)
{
    // Only the bits are carried over, so both types must keep the same size and order of
    // components.
    return std::bit_cast<Quaternion>(value);
}

} // namespace

void Rig::Channel::Add(Vector4 part, float share)
{
    // Of a rotation's two quaternions, the one on the side of the sum blends the short way round.
    sum = sum + part * (isRotation ? share * Sign(Dot(asRotation(part), asRotation(sum))) : share);
    weight += share;
}

// `shown` starts with empty mixes, which differ from any that has a part, so the first Pose does
// write.
Rig::Rig(const AnimationGraph& played, Transform& root) : graph(played), shown(played.Layers().size())
{
    for (const AnimationChannel& named : graph.Channels()) {
        const Result<AnimationTarget> target = AnimationTarget::Bind(named, root);
        if (!target)
            Log::Error("{}: {}", root.Path(), target.Message());
        // A channel that failed to bind still takes its place, because motions refer to channels
        // by index.
        Channel& channel = channels.emplace_back();
        channel.target = target.ValueOr({});
        channel.isRotation = named.property == AnimationChannel::Property::Rotation;
    }
    // Each layer owns one bit: the third has 1u << 2, which is 4.
    for (std::size_t i = 0; i < graph.Layers().size(); ++i)
        admit(graph.Layers()[i], 1u << i, root);
}

void Rig::admit(const AnimationLayer& layer, unsigned layerBit, Transform& root)
{
    const auto admitUnder = [&](const Transform& top) {
        for (Channel& channel : channels)
            channel.layers |= channel.target.IsUnder(top) ? layerBit : 0;
    };
    if (layer.mask.empty())
        admitUnder(root.Root());
    for (const GraphName& object : layer.mask) {
        if (const Transform* top = FindAnimated(root, object.name))
            admitUnder(*top);
        else
            Log::Error("{}: there is no object \"{}\" for a layer's mask", root.Path(), object.name);
    }
}

void Rig::Pose(std::span<const LayerPlayer> layers, std::span<const float> parameters)
{
    bool changed = false;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const LayerPlayer::Mix mix = layers[i].CurrentMix(parameters);
        // The exchange stands before the `||` so that it runs for every layer; layOn() reads the
        // mixes stored here.
        changed = std::exchange(shown[i], mix) != mix || changed;
    }
    if (!changed)
        return;
    // Starting from rest brings back a channel that no clip drives any more.
    for (Channel& channel : channels)
        channel.value = channel.target.Rest();
    for (std::size_t i = 0; i < layers.size(); ++i)
        layOn(i);
    for (Channel& channel : channels)
        channel.target.Write(channel.value);
}

void Rig::layOn(std::size_t layer)
{
    for (const LayerPlayer::Part& part : shown[layer].Parts()) {
        if (!part.motion)
            continue;
        const float weight = part.weight * graph.Layers()[layer].weight;
        for (std::size_t i = 0; const AnimationTrack& track : part.motion->clip->Tracks()) {
            Channel& channel = channels[part.motion->channels[i++]];
            if (channel.layers >> layer & 1)
                channel.Add(sample(track, part.seconds, channel), weight);
        }
    }
    // The share of the clips that do not drive a channel stays with the layers below.
    for (Channel& channel : channels) {
        if (channel.weight == 0)
            continue;
        // If the layers below left 10 and this one adds 20 with a weight of 0.25, the result is 5
        // + 7.5 = 12.5.
        channel.Add(channel.value, 1 - channel.weight);
        channel.value = std::exchange(channel.sum, {});
        channel.weight = 0;
        // A weighted sum of unit quaternions is generally shorter than one, and so no pure
        // rotation until it is normalized.
        if (channel.isRotation)
            channel.value = std::bit_cast<Vector4>(asRotation(channel.value).Normalized());
    }
}

Vector4 Rig::sample(const AnimationTrack& track, float seconds, const Channel& channel)
{
    const Vector4 value = track.Sample(seconds);
    if (!channel.isRotation)
        return track.relative ? channel.target.Rest() + value : value;

    // Tracks hold rotations as Euler angles. They become quaternions before any blending, and a
    // relative one is multiplied onto the rest rotation instead of added.
    Quaternion rotation = Quaternion::Euler(value.Xyz());
    if (track.relative)
        rotation = asRotation(channel.target.Rest()) * rotation;
    return std::bit_cast<Vector4>(rotation);
}

} // namespace engine
