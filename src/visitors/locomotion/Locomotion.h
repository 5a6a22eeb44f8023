#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "visitors/locomotion/ListedUpdate.h"

namespace engine {
class JointedRenderer;
}

/// Couples the agent and the animator beside it. In view, the agent leads on a short leash and the walk cycle carries
/// the body after it, so that no foot slides. Out of view, the agent carries the body, and hurries.
class LocomotionSimpleAgent : public ListedUpdate, public engine::IRootMotionListener {
public:
    engine::Status Validate() const override;

    void DoUpdate() override;
    void OnRootMotion(const engine::RootMotion& motion) override;

protected:
    void OnStart() override;

private:
    /// Tells whether the body has somewhere to walk.
    bool followAgent();
    void settle();

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> anim;
    engine::Refs<engine::JointedRenderer> renderers;
    /// To the right and forward.
    engine::Vector2 smoothDeltaPosition;
    engine::Vector2 velocity;
};

/// A plainer coupling: the agent goes as fast as the walk cycle does.
class HumanNavAgentAnimation : public engine::Component, public engine::IRootMotionListener {
public:
    static void Describe(engine::Fields<HumanNavAgentAnimation>& fields);

    void OnRootMotion(const engine::RootMotion& motion) override;

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavAgent> navMeshAgent;

    bool walking = false;
};
