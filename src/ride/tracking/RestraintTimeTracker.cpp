/*
 * Follows the active ride and runs one routine that counts seconds for it. The registrar's event
 * leads to follow(), which swaps the ride and restarts count(), and count() polls StillActive() to
 * open and close counting phases.
 */
#include "ride/tracking/RestraintTimeTracker.h"

#include "ride/recording/RideAutomaticPlayer.h"
#include "ride/registry/ActiveRideRegistrar.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

void RestraintTimeTracker::OnEnable()
{
    auto& registrar = rides::ActiveRideRegistrar::Instance();
    registrar.OnActiveRideChanged.Subscribe(this, [this](rides::Ride* ride, rides::Ride*) { follow(ride); });
    follow(registrar.ActiveRide());
}

void RestraintTimeTracker::OnDisable()
{
    if (auto* registrar = rides::ActiveRideRegistrar::Existing())
        registrar->OnActiveRideChanged.Unsubscribe(this);
}

void RestraintTimeTracker::follow(rides::Ride* ride)
{
    // Raised before the reset below, so that listeners get the time reached. A switch straight to
    // another ride raises nothing.
    if (!ride)
        OnCountingStopped.Raise(timeInRide);
    timeInRide = 0;
    activeRide = ride;
    securityState = ride ? ride->FindInChildren<ISecurityMechanismStatus>() : nullptr;
    // Ends the count of the previous ride; otherwise two routines would raise the same timeInRide.
    StopAllRoutines();
    if (securityState)
        StartRoutine(count());
}

bool RestraintTimeTracker::StillActive() const
{
    if (!securityState || !securityState->IsClosed())
        return false;
    const auto* player = activeRide->FindInChildren<rides::RideAutomaticPlayer>();
    return !player || !player->IsPlaying();
}

engine::Routine RestraintTimeTracker::count()
{
    while (securityState) {
        if (!StillActive()) {
            co_await engine::Seconds(0.2f);
            continue;
        }
        OnCountingStarted.Raise();
        do {
            co_await engine::Seconds(1);
            // Checked again after the wait, so a second in which the restraints opened is dropped:
            // a phase of 3.5 s counts 3.
            if (StillActive()) {
                OnCountIncremented.Raise();
                ++timeInRide;
            }
        } while (StillActive());
        timeInRide = 0;
    }
}

} // namespace VLM::Simulations::KLT::RideControl::Restraints
