#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AnimationGraph;
class LayerPlayer;

/// How far an animator's clips have carried its object in one frame, in world space.
struct RootMotion {
    Vector3 delta;
    Vector3 position; ///< Where that would put the object.
};

/// For a component beside an animator that wants to move the object itself. While an enabled one is there, the animator
/// tells it of the root motion in every frame, also when there is none, and leaves the object where it is.
class IRootMotionListener {
public:
    virtual void OnRootMotion(const RootMotion& motion) = 0;

protected:
    ~IRootMotionListener() = default;
};

enum class AnimatorCulling {
    AlwaysAnimate,
    /// While no camera sees any renderer that was below it at its first frame, its states go on, but it poses nothing
    /// and gives no root motion.
    OnlyWhenSeen,
};

/// Plays an AnimationGraph on its object and those below it, after the frame's routines and tweens.
///
/// Every call works at any time, in OnWake and on an inactive object too, and states and parameters outlast being
/// hidden. What no playing clip drives has the value that it had when the animator first posed it. A name that the
/// graph lacks is ignored, with one warning.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    Animator();
    ~Animator() override;

    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInt(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(std::string_view parameter, float value);
    /// A trigger stays set until a transition uses it up, or it is reset.
    void SetTrigger(std::string_view trigger) { SetBool(trigger, true); }
    void ResetTrigger(std::string_view trigger) { SetBool(trigger, false); }
    /// Also tells whether a trigger is set.
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    int GetInt(std::string_view parameter) const { return static_cast<int>(GetFloat(parameter)); }
    float GetFloat(std::string_view parameter) const;
    bool HasParameter(std::string_view name) const;

    /// Jumps to a state, and poses the objects before it returns. The time is in lengths: 1 is the end of the clip.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Back to the start states and the authored parameter values.
    void Reset();

    /// During a transition this is still the source. Empty when there is no such layer.
    std::string_view CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// A factor on time. At 0 the pose holds.
    float Speed() const { return speed; }
    void SetSpeed(float factor) { speed = factor; }
    AnimatorCulling Culling() const { return culling; }
    void SetCulling(AnimatorCulling mode) { culling = mode; }

protected:
    void OnEnable() override;

private:
    friend class Animators;
    class Playback;

    /// Null without a graph.
    Playback* playing() const;
    LayerPlayer* findLayer(int layer) const;
    void advance();
    void moveRoot(Vector3 localDelta);
    void complain(std::string_view kind, std::string_view unknownName) const;

    std::shared_ptr<const AnimationGraph> graph;
    float speed = 1;
    AnimatorCulling culling = AnimatorCulling::AlwaysAnimate;
    bool realTime = false; ///< Ignores the game's time scale.

    mutable std::unique_ptr<Playback> playback;
    mutable Once complaint;
};

} // namespace engine
