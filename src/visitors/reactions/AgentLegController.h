#pragma once

#include "engine/animation/Animator.h"
#include "visitors/locomotion/ListedUpdate.h"

/// Lets a rider's legs trail: a point lags behind the hips, and the way in which it is left behind picks the
/// "legPosition" of the animator beside it. That is 2 when the seat moves forward or up, 0 backward or down, 3 to the
/// right, 1 to the left, and -1 at rest.
class AgentLegController : public ListedUpdate {
public:
    static void Describe(engine::Fields<AgentLegController>& fields);
    engine::Status Validate() const override;

    void ResetLegs();
    void DoUpdate() override;

    /// The legs trail only while both hold.
    bool IsSeated = false;
    bool Enabled = false;

protected:
    void OnWake() override { animator = FindComponent<engine::Animator>(); }

private:
    engine::Vector3 localizedHipsPosition() const;

    engine::Ref<engine::Transform> hips;
    /// Metres in front of the hips.
    float hipsDistance = 1;
    /// Seconds by which the point lags.
    float speed = 0.1f;
    /// Metres.
    float threshhold = 0.1f;

    engine::Ref<engine::Animator> animator;
    engine::Vector3 delayPosition;
};
