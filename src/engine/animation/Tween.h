#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

#include <functional>
#include <optional>

namespace engine {

class RunningTween;
class Transform;

enum class TweenLoop { Once, Again, BackAndForth };

/// A handle to a timed change of a value:
///
///     TweenScale(panel, Vector3::One, 0.5f).SetEase(Ease::InOutExpo).OnComplete([this] { show(); });
///
/// A tween plays by itself, in game time, from the frame after the one that made it. It takes its start value when it
/// first plays. It ends when it arrives (unless it is kept), when it is killed, or when its target is destroyed; a
/// hidden target does not stop it. Dropping the handle changes nothing, and on an ended tween every call does nothing.
class Tween {
public:
    Tween() = default;
    /// `apply` gets the eased progress, from 0 to 1. The target may be null. See TweenValue for the usual way.
    Tween(const Tracked* target, float seconds, std::function<void(float)> apply);

    /// The default is OutQuad.
    Tween SetEase(Ease ease) const;
    /// Seconds before it first plays.
    Tween SetDelay(float seconds) const;
    /// A looping tween never completes.
    Tween SetLoop(TweenLoop loop) const;
    Tween SetTimeScale(float scale) const;
    /// Ignores the game's time scale.
    Tween InRealTime() const;
    /// Lets it live on at its ends, to be played again.
    Tween Keep() const;
    /// Also ends it with `owner`. Give this whenever a callback uses something that may end before the target.
    Tween OwnedBy(const Tracked* owner) const;
    /// When it first plays, after the delay.
    Tween OnStart(std::function<void()> callback) const;
    /// At each forward arrival.
    Tween OnComplete(std::function<void()> callback) const;

    /// These go on from where it is. At the end that they head for, nothing happens.
    void Play() const;
    void PlayForward() const;
    void PlayBackward() const;
    void Pause() const;
    /// Shows the value at so many seconds, without completing. It goes on playing if it was.
    void Seek(float seconds) const;
    /// Shows the start value and pauses, facing forward.
    void Rewind() const;
    /// Arrives at the end now.
    void Complete() const;
    /// Ends it where it is, without completing.
    void Kill() const;

    bool IsAlive() const { return get() != nullptr; }
    bool IsPlaying() const;
    /// Seconds from the start, without the delay; exactly 0 once it has been played back or rewound.
    float Elapsed() const;

private:
    RunningTween* get() const;
    template <class T>
    Tween with(T RunningTween::*setting, T value) const;

    RunningTween* running = nullptr;
    Lifetime lifetime;
};

/// The value at a progress that may lie outside 0..1. It is exactly `to` at 1.
template <class T>
T Between(const T& from, const T& to, float progress)
{
    return progress == 1 ? to : from + (to - from) * progress;
}

/// The short way round.
Quaternion Between(const Quaternion& from, const Quaternion& to, float progress);

/// Changes a float, a vector, a colour or a rotation that `get` reads and `set` writes.
template <class T, class Get, class Set>
Tween TweenValue(const Tracked* target, Get get, Set set, T to, float seconds)
{
    static_assert(!std::is_integral_v<T>, "write the end value as a float");
    return Tween(target, seconds, [get, set, to, from = std::optional<T>()](float progress) mutable {
        if (!from)
            from = get();
        set(Between(*from, to, progress));
    });
}

/// `TweenProperty(*light, &Light::Intensity, &Light::SetIntensity, 0.0f, 2)`
template <class Target, class Get, class Set, class T>
Tween TweenProperty(Target& target, Get get, Set set, T to, float seconds)
{
    return TweenValue(
        &target, [&target, get] { return std::invoke(get, target); },
        [&target, set](const T& value) { std::invoke(set, target, value); }, to, seconds);
}

/// The target of these is the transform.
Tween TweenLocalPosition(Transform& transform, Vector3 to, float seconds);
Tween TweenLocalRotation(Transform& transform, const Quaternion& to, float seconds);
Tween TweenScale(Transform& transform, Vector3 to, float seconds);

/// Calls back after so many seconds, unless `target`, which may be null, has ended. With 0 seconds that is the next
/// time tweens run, in this frame or the next.
Tween DelayedCall(const Tracked* target, float seconds, std::function<void()> callback);

/// Kills every tween and delayed call with that target.
void KillTweens(const Tracked& target);

} // namespace engine
