/*
 * Tracks which state a layer is in, and turns that into weighted clips and a root velocity.
 * Advance may start a transition, then moves the times on and ends the transition when its fade is
 * over. CurrentMix and Velocity change nothing and weigh clips through the same blend(), so they
 * should get the parameters that Advance has just worked on. States and transitions are pointed to
 * inside the AnimationLayer, which must outlive the player.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>

namespace engine {
namespace {

using Mix = LayerPlayer::Mix;

// Dropping weights of zero or less keeps a mix within its six parts, and lets callers pass shares
// that came out empty or negative. A null motion is still added, to stand for a state without a
// clip.
void add(Mix& mix, const AnimationMotion* motion, float weight, float seconds = 0)
{
    if (weight > 0)
        mix.parts[mix.count++] = {motion, weight, seconds};
}

float cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

// The motions must be in rising order of at.x. With clips at 0 and 4, a value of 1 gives weights
// of 0.75 and 0.25. Beyond either end, both pointers name the same clip.
Mix blendAlong(const std::vector<AnimationMotion>& motions, float value)
{
    const auto above = std::ranges::find_if(motions, [value](const auto& motion) { return motion.at.x > value; });
    const AnimationMotion& from = above == motions.begin() ? *above : *(above - 1);
    const AnimationMotion& to = above == motions.end() ? from : *above;
    const float share = InverseLerp(from.at.x, to.at.x, value);
    Mix mix;
    add(mix, &from, 1 - share);
    add(mix, &to, share);
    return mix;
}

/// The two clips on either side of the point's direction share it, and the one at the origin takes what they leave.
Mix blendAround(const std::vector<AnimationMotion>& motions, Vector2 point)
{
    const AnimationMotion* centre = nullptr;
    const AnimationMotion* farther = nullptr; // One on each side; which is the nearer is settled after the search.
    const AnimationMotion* nearer = nullptr;
    // The point's length scales all results alike, so this ranks clips by angle. An empty side
    // counts as minus infinity and loses to any clip.
    const auto nearness = [point](const AnimationMotion* motion) {
        return motion ? Dot(motion->at.Normalized(), point) : -Infinity;
    };
    for (const AnimationMotion& motion : motions) {
        // The sign of the cross product tells on which side of the point's direction a clip lies.
        const AnimationMotion*& side = cross(point, motion.at) > 0 ? farther : nearer;
        if (motion.at == Vector2{})
            centre = &motion;
        else if (nearness(&motion) > nearness(side))
            side = &motion;
    }
    // After this, `nearer` is null only if there is no clip away from the origin.
    if (nearness(farther) > nearness(nearer))
        std::swap(farther, nearer);

    float nearShare = 0;
    float farShare = 0;
    const float area = farther && nearer ? cross(nearer->at, farther->at) : 0;
    // Solves point = nearShare * nearer + farShare * farther. With clips at (1, 0) and (0, 1), the
    // point (0.5, 0.25) gives 0.5 and 0.25, and a clip at the origin gets the other 0.25. Clips on
    // one line through the origin have no such solution and are left to the next step.
    if (std::abs(area) > 1e-6f) {
        nearShare = cross(point, farther->at) / area;
        farShare = cross(nearer->at, point) / area;
    }
    // The point is not between the two directions, so the nearer clip alone counts, by how far the
    // point reaches along it.
    if (nearer && (nearShare <= 0 || farShare <= 0)) {
        nearShare = std::max(Dot(point, nearer->at), 0.0f) / nearer->at.SquaredLength();
        farShare = 0;
    }

    const float sum = nearShare + farShare;
    Mix mix;
    // Written as a negation so that a NaN sum lands here too.
    if (!(sum > 0 && sum < Infinity)) {
        add(mix, centre ? centre : &motions.front(), 1);
        return mix;
    }
    // Without a clip at the origin, or from a sum of 1 upwards, the shares are scaled to add up to
    // 1: 0.5 and 0.25 become 2/3 and 1/3.
    const float scale = centre && sum < 1 ? 1 : 1 / sum;
    add(mix, nearer, nearShare * scale);
    add(mix, farther, farShare * scale);
    add(mix, centre, centre ? 1 - sum : 0);
    return mix;
}

/// The weights alone.
Mix blend(const AnimationState& state, std::span<const float> parameters)
{
    if (state.blendBy.size() == 1)
        return blendAlong(state.motions, parameters[state.blendBy[0].index]);
    if (state.blendBy.size() == 2)
        return blendAround(state.motions, {parameters[state.blendBy[0].index], parameters[state.blendBy[1].index]});
    Mix mix;
    add(mix, state.motions.empty() ? nullptr : &state.motions.front(), 1);
    return mix;
}

/// Lengths a second. A state without a clip counts as one second long.
float rateOf(const AnimationState& state, std::span<const float> parameters)
{
    float rate = 0;
    // Averages the rates, not the lengths: clips of one and two seconds at half weight each give
    // 0.5 + 0.25 = 0.75 lengths a second. All clips of a state share one time, so they stay in
    // step.
    for (const Mix mix = blend(state, parameters); const LayerPlayer::Part& part : mix.Parts())
        rate += part.weight / (part.motion ? part.motion->clip->Length() : 1);
    return rate * state.speed;
}

bool holds(const AnimationConditions::Condition& condition, float value)
{
    using enum AnimationConditions::Test;
    switch (condition.test) {
    case Triggered: return value != 0;
    case Equals: return value == condition.value;
    case IsNot: return value != condition.value;
    case Above: return value > condition.value;
    case Below: return value < condition.value;
    }
    return false;
}

} // namespace

LayerPlayer::LayerPlayer(const AnimationLayer& played) : layer(&played), current{&played.states[played.start.index]} {}

bool LayerPlayer::Play(std::string_view stateName, float normalizedTime)
{
    const auto state = std::ranges::find(layer->states, stateName, &AnimationState::name);
    if (state == layer->states.end())
        return false;
    current = {&*state, std::isfinite(normalizedTime) ? normalizedTime : 0};
    transition = nullptr;
    return true;
}

bool LayerPlayer::applies(const AnimationTransition& candidate, std::span<const float> parameters) const
{
    // Without an exit time any time will do, and without conditions the time alone decides.
    return current.time >= candidate.exitTime.value_or(-Infinity) &&
           std::ranges::all_of(candidate.when.all, [&](const AnimationConditions::Condition& condition) {
               return holds(condition, parameters[condition.parameter.index]);
           });
}

void LayerPlayer::Advance(float seconds, std::span<float> parameters)
{
    // The order of the exits is their priority, and the first that applies ends the search.
    for (auto exit = current.state->exits.begin(); !transition && exit != current.state->exits.end(); ++exit) {
        const AnimationTransition& candidate = layer->transitions[*exit];
        if (!applies(candidate, parameters))
            continue;
        // Triggers are cleared only once the whole candidate applies; one that fails on another
        // condition leaves them set.
        for (const AnimationConditions::Condition& condition : candidate.when.all) {
            if (condition.test == AnimationConditions::Test::Triggered)
                parameters[condition.parameter.index] = 0;
        }
        transition = &candidate;
        next = {&layer->states[candidate.to.index]};
        fadeSeconds = 0;
    }

    // Far into a loop, a float would move in visible jerks.
    constexpr float ManyLengths = 64;
    current.time += seconds * rateOf(*current.state, parameters);
    // Whole lengths are taken off, so the place in the loop stays: 128.25 becomes 64.25.
    if (current.time > 2 * ManyLengths)
        current.time -= ManyLengths;
    if (!transition)
        return;
    next.time += seconds * rateOf(*next.state, parameters);
    fadeSeconds += seconds;
    // A transition of zero duration ends within the call that began it, so faded() never divides
    // by zero.
    if (fadeSeconds >= transition->duration) {
        // The next state has been running during the fade and simply carries on from its time.
        current = next;
        transition = nullptr;
    }
}

Mix LayerPlayer::CurrentMix(std::span<const float> parameters) const
{
    Mix mix;
    const auto include = [&](const Cursor& cursor, float share) {
        const float shifted = cursor.time + (cursor.state->offset ? parameters[cursor.state->offset->index] : 0);
        for (const Mix own = blend(*cursor.state, parameters); const Part& part : own.Parts()) {
            float seconds = 0;
            if (const AnimationClip* clip = part.motion ? part.motion->clip.get() : nullptr)
                seconds = clip->Length() * (clip->Loops() && shifted != 1 ? Repeat(shifted, 1) : Clamp01(cursor.time));
            add(mix, part.motion, part.weight * share, seconds);
        }
    };
    const float share = faded();
    include(current, 1 - share);
    if (transition)
        include(next, share);
    return mix;
}

Vector3 LayerPlayer::Velocity(std::span<const float> parameters) const
{
    const auto velocityOf = [&](const Cursor& cursor) {
        Vector3 sum;
        for (const Mix mix = blend(*cursor.state, parameters); const Part& part : mix.Parts()) {
            // A clip that does not loop stops carrying the object once it has reached its end.
            if (part.motion && (part.motion->clip->Loops() || cursor.time < 1))
                sum += part.motion->clip->Velocity() * part.weight;
        }
        return sum * cursor.state->speed;
    };
    return transition ? Lerp(velocityOf(current), velocityOf(next), faded()) : velocityOf(current);
}

} // namespace engine
