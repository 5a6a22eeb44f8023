/*
 * Puts a controller in front of another one, forwarding its events and, in the counting variant,
 * holding back Close until enough calls have come. The count follows the wrapped controller's
 * events too.
 */
#include "ride/restraints/RestraintWrappers.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

void RestraintWrapper::Describe(engine::Fields<RestraintWrapper>& fields)
{
    fields.Required("securityMechanism", &RestraintWrapper::securityMechanism);
}

void RestraintWrapper::OnStart()
{
    securityMechanism->MechanismOpened.Subscribe(this, [this] { fireOpen(); });
    securityMechanism->MechanismClosing.Subscribe(this, [this] { fireClosing(); });
}

void CountBasedRestraintController::Describe(engine::Fields<CountBasedRestraintController>& fields)
{
    fields.Inherit<RestraintWrapper>();
    fields.Optional("requiredCommits", &CountBasedRestraintController::requiredCommits);
}

void CountBasedRestraintController::OnStart()
{
    // Ahead of the base's subscriptions, so that the count is right when our own listeners hear of the change.
    SecurityMechanism()->MechanismOpened.Subscribe(this, [this] { currentCount = 0; });
    // A closing begun directly on the wrapped controller uses up the count, so later calls here go
    // past it.
    SecurityMechanism()->MechanismClosing.Subscribe(this, [this] { currentCount = requiredCommits; });
    RestraintWrapper::OnStart();
}

void CountBasedRestraintController::Open()
{
    currentCount = 0;
    RestraintWrapper::Open();
}

void CountBasedRestraintController::Close()
{
    // With requiredCommits at 2, the first call counts 1, the second closes, and a third makes 3
    // and passes nothing on.
    if (++currentCount == requiredCommits)
        RestraintWrapper::Close();
}

} // namespace VLM::Simulations::KLT::RideControl::Restraints
