/*
 * Writes a fixed value to an animator parameter in a single update; SetTrigger and ResetTrigger
 * differ only in the template argument.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/behaviour/Task.h"

/// Sets or resets a trigger of an object's animator, by default the owner's.
template <bool Value>
class TriggerTask : public engine::Task {
public:
    static void Describe(engine::Fields<TriggerTask>& fields)
    {
        fields.Optional("targetGameObject", &TriggerTask::targetGameObject);
        fields.Required("paramaterName", &TriggerTask::paramaterName);
    }

private:
    engine::TaskStatus OnUpdate() override
    {
        // Resolved at each update, so a changed variable takes effect on the next one.
        const engine::Object& target = targetGameObject.Get() ? *targetGameObject.Get() : Owner();
        auto* animator = target.FindComponent<engine::Animator>();
        if (animator)
            animator->SetBool(paramaterName.Get().value_or(""), Value);
        else
            engine::Log::Warning("{}: Animator is null", target.Path());
        // A missing animator ends the task without success, so the tree can tell that nothing was
        // set.
        return engine::SuccessIf(animator != nullptr);
    }

    engine::ObjectVariable targetGameObject;
    engine::TextVariable paramaterName;
};

class SetTrigger : public TriggerTask<true> {};

class ResetTrigger : public TriggerTask<false> {};
