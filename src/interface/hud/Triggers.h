#pragma once

#include "engine/animation/Animator.h"

/// Of two opposed triggers, sets one and withdraws the other. A null animator is ignored.
inline void SwapTriggers(engine::Animator* animator, std::string_view reset, std::string_view set)
{
    if (!animator)
        return;
    animator->ResetTrigger(reset);
    animator->SetTrigger(set);
}

inline void ChooseTrigger(engine::Animator* animator, bool on, std::string_view onTrigger, std::string_view offTrigger)
{
    SwapTriggers(animator, on ? offTrigger : onTrigger, on ? onTrigger : offTrigger);
}
