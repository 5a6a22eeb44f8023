/*
 * Turns Open and Close into animator triggers and reads the restraint's state back from the
 * animator. A request counts as movement at once through justRequested, which the next frame
 * clears.
 */
#include "ride/restraints/AnimationRestraintController.h"

#include "engine/animation/Animator.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

void AnimationRestraintController::Describe(engine::Fields<AnimationRestraintController>& fields)
{
    fields.Optional("openOnStart", &AnimationRestraintController::openOnStart);
}

void AnimationRestraintController::OnStart()
{
    animator = FindComponent<engine::Animator>();
    if (openOnStart)
        Open();
}

void AnimationRestraintController::Open()
{
    request(CloseName, OpenName);
    fireOpen();
}

void AnimationRestraintController::Close()
{
    request(OpenName, CloseName);
    fireClosing();
}

void AnimationRestraintController::request(std::string_view from, std::string_view to)
{
    if (!animator)
        return;
    // A trigger can stay set until a transition uses it, so a leftover opposite request could
    // otherwise move the bars back later.
    animator->ResetTrigger(from);
    animator->SetTrigger(to);
    // Bars that are asked for the state they are in do not move.
    justRequested = animator->CurrentState() != to;
}

bool AnimationRestraintController::isInTransition() const
{
    // Dereferences the animator, so callers check it first.
    return justRequested || animator->IsInTransition();
}

bool AnimationRestraintController::restsIn(std::string_view state) const
{
    return animator && animator->CurrentState() == state && !isInTransition();
}

bool AnimationRestraintController::moves(std::string_view from, std::string_view to) const
{
    // The trigger still being set also counts, which covers a request the animator has not yet
    // taken up.
    return animator && animator->CurrentState() == from && (isInTransition() || animator->GetBool(to));
}

} // namespace VLM::Simulations::KLT::RideControl::Restraints
