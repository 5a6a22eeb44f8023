#pragma once

#include "engine/animation/Animator.h"

/// Sets the animator beside it going at the start, so that the cost of what it moves can be measured.
class TextBenchmarkDebug : public engine::Component {
protected:
    void OnStart() override
    {
        if (auto* animator = FindComponent<engine::Animator>()) {
            animator->SetBool("move", true);
            animator->SetFloat("vely", 4);
        }
    }
};
