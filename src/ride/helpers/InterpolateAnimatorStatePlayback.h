#pragma once

#include "engine/animation/Animator.h"

/// Holds an animator's state at the point that `value` names, from 0 to 1. Another animation may drive that field.
class InterpolateAnimatorStatePlayback : public engine::Component {
public:
    static void Describe(engine::Fields<InterpolateAnimatorStatePlayback>& fields);

    float value = 0;

protected:
    void OnWake() override { OnFrame(); }
    void OnFrame() override;

private:
    engine::Ref<engine::Animator> animator;
    std::string stateName;
};
