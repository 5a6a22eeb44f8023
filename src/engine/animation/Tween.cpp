/*
 * Runs timed changes of values. The Tweens service owns each RunningTween and steps the playing
 * ones in OnTweens, while a Tween is a pointer and a lifetime through which callers steer one. A
 * step uses up the delay, then moves `elapsed`, and Show or Arrive hands the eased fraction to
 * `apply`. Callbacks may kill, add or steer tweens in the midst of a step, so killing only marks a
 * tween, and OnTweens frees the marked ones after its loop.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

/// What a Tween is a handle to. Its memory outlasts its lifetime until the tweens next run, so callbacks may kill it.
class RunningTween : public Tracked {
public:
    // Notices here that the target or the owner has ended, and kills the tween, so asking can
    // change it.
    bool IsAlive()
    {
        if ((target && !target->IsAlive()) || (owner && !owner->IsAlive()))
            Kill();
        return !killed;
    }

    void Kill()
    {
        if (!std::exchange(killed, true))
            EndLifetime();
    }

    void Head(bool towardsEnd)
    {
        forward = towardsEnd;
        // Playing towards an end where it already stands would make it arrive a second time, so it
        // stays paused there.
        playing = !hasArrived();
    }

    void Advance()
    {
        // The frame that made the tween adds no time. The time scale works on the delay too: at
        // scale 2, a delay of 1 second lasts half a second.
        float step = bornInFrame == Use<Clock>().frame ? 0 : (realTime ? Time::RealDelta() : Time::Delta()) * timeScale;
        if (delay > 0) {
            delay -= step;
            if (delay > 0)
                return;
            // What the step has left beyond the delay is played: a delay of 0.1 less a step of
            // 0.25 is -0.15, so 0.15 remains.
            step = -std::exchange(delay, 0.0f);
        }
        if (!std::exchange(started, true) && onStart)
            onStart();
        // onStart may have killed or paused it, or ended its target.
        if (!IsAlive() || !playing)
            return;

        const float time = elapsed + (forward ? step : -step);
        if (loop != TweenLoop::Once && duration > 0)
            Show(Repeat(time, loop == TweenLoop::Again ? duration : 2 * duration));
        else if (forward ? time >= duration : time <= 0)
            Arrive();
        else
            Show(time);
    }

    void Show(float time)
    {
        elapsed = time;
        atEnd = duration > 0 && time == duration;
        // PingPong folds the way back: a BackAndForth tween of 2 seconds shows the fraction 0.5 at
        // time 3. The test keeps a duration of 0 from being divided by.
        show(duration > 0 ? PingPong(time, duration) / duration : 0);
    }

    void Arrive()
    {
        // The state is settled before `apply` and onComplete run, so that a callback that calls
        // PlayBackward sets off from the end.
        const bool completes = forward;
        playing = false;
        atEnd = completes;
        elapsed = completes ? duration : 0;
        show(completes ? 1 : 0);
        if (completes && onComplete && IsAlive())
            std::function<void()>{onComplete}(); // A copy, since the callback may set another.
        // onComplete may have set it playing again, and then it must live on.
        if (!kept && !playing)
            Kill();
    }

    std::optional<Lifetime> target;
    std::optional<Lifetime> owner;
    std::function<void(float)> apply;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    TweenLoop loop = TweenLoop::Once;
    float duration = 0;
    float timeScale = 1;
    bool realTime = false;
    bool kept = false;

    int bornInFrame = Use<Clock>().frame;
    float delay = 0;
    float elapsed = 0;
    bool playing = true;
    bool forward = true;
    // Tells the two ends apart when the duration is 0, as `elapsed` is then 0 at both.
    bool atEnd = false;

private:
    bool hasArrived() const { return loop == TweenLoop::Once && (forward ? atEnd : elapsed == 0 && !atEnd); }

    void show(float fraction) const
    {
        if (apply)
            apply(Eased(ease, fraction));
    }

    bool started = false;
    bool killed = false;
};

namespace {

struct Tweens : System {
    void OnTweens() override
    {
        // Callbacks may add tweens, which wait for the next frame.
        for (std::size_t i = 0, count = all.size(); i < count; ++i) {
            // Looked up by index each time, since a callback that adds a tween may move the
            // vector's storage.
            if (all[i]->IsAlive() && all[i]->playing)
                all[i]->Advance();
        }
        std::erase_if(all, [](const auto& tween) { return !tween->IsAlive(); });
    }

    std::vector<std::unique_ptr<RunningTween>> all;
};

} // namespace

Tween::Tween(const Tracked* target, float seconds, std::function<void(float)> apply)
    : running(Use<Tweens>().all.emplace_back(std::make_unique<RunningTween>()).get()), lifetime(running->GetLifetime())
{
    if (target)
        running->target = target->GetLifetime();
    running->duration = std::max(seconds, 0.0f);
    running->apply = std::move(apply);
}

RunningTween* Tween::get() const
{
    // The lifetime is asked first, because `running` points to freed memory once OnTweens has
    // dropped the tween.
    return lifetime.IsAlive() && running->IsAlive() ? running : nullptr;
}

template <class T>
Tween Tween::with(T RunningTween::*setting, T value) const
{
    if (RunningTween* tween = get())
        tween->*setting = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    return with(&RunningTween::ease, ease);
}

Tween Tween::SetDelay(float seconds) const
{
    return with(&RunningTween::delay, seconds);
}

Tween Tween::SetLoop(TweenLoop loop) const
{
    return with(&RunningTween::loop, loop);
}

Tween Tween::SetTimeScale(float scale) const
{
    return with(&RunningTween::timeScale, std::max(scale, 0.0f));
}

Tween Tween::InRealTime() const
{
    return with(&RunningTween::realTime, true);
}

Tween Tween::Keep() const
{
    return with(&RunningTween::kept, true);
}

Tween Tween::OwnedBy(const Tracked* owner) const
{
    // Unlike the target, `owner` must not be null.
    return with(&RunningTween::owner, std::optional(owner->GetLifetime()));
}

Tween Tween::OnStart(std::function<void()> callback) const
{
    return with(&RunningTween::onStart, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    return with(&RunningTween::onComplete, std::move(callback));
}

void Tween::Play() const
{
    if (RunningTween* tween = get())
        tween->Head(tween->forward);
}

void Tween::PlayForward() const
{
    if (RunningTween* tween = get())
        tween->Head(true);
}

void Tween::PlayBackward() const
{
    if (RunningTween* tween = get())
        tween->Head(false);
}

void Tween::Pause() const
{
    with(&RunningTween::playing, false);
}

void Tween::Seek(float seconds) const
{
    // Seeking to the end does not arrive there. A one-shot that is playing forward arrives, and
    // calls onComplete, at its next step.
    if (RunningTween* tween = get())
        tween->Show(Clamp(seconds, 0, tween->duration));
}

void Tween::Rewind() const
{
    with(&RunningTween::forward, true).Pause();
    Seek(0);
}

void Tween::Complete() const
{
    RunningTween* tween = get();
    // A second call at the end, even from within onComplete, must not complete it again.
    if (!tween || tween->loop != TweenLoop::Once || (tween->atEnd && !tween->playing))
        return;
    tween->forward = true;
    tween->Arrive();
}

void Tween::Kill() const
{
    if (RunningTween* tween = get())
        tween->Kill();
}

bool Tween::IsPlaying() const
{
    return get() && running->playing;
}

float Tween::Elapsed() const
{
    return get() ? running->elapsed : 0;
}

Quaternion Between(const Quaternion& from, const Quaternion& to, float progress)
{
    if (progress == 0 || progress == 1)
        return progress == 0 ? from : to;
    // The turn is measured in the frame of `from`, so it is multiplied on the right.
    const Vector3 turn = (from.Inverse() * to).RotationVector();
    return from * Quaternion::AngleAxis(turn.Length() * progress, turn);
}

Tween TweenLocalPosition(Transform& transform, Vector3 to, float seconds)
{
    return TweenProperty(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TweenLocalRotation(Transform& transform, const Quaternion& to, float seconds)
{
    return TweenProperty(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

Tween TweenScale(Transform& transform, Vector3 to, float seconds)
{
    return TweenProperty(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween DelayedCall(const Tracked* target, float seconds, std::function<void()> callback)
{
    return Tween(target, seconds, {}).OnComplete(std::move(callback));
}

void KillTweens(const Tracked& target)
{
    for (const auto& tween : Use<Tweens>().all) {
        // Killing leaves the vector alone, so a callback may call this during OnTweens. Tweens
        // that are merely owned by `target` do not match.
        if (tween->target == target.GetLifetime())
            tween->Kill();
    }
}

} // namespace engine
