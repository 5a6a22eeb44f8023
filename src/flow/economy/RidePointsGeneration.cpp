/*
 * Pays points while riders are held by their restraints. The tracker's start event launches a
 * routine that waits, pays through PointsBalance and waits again; its stop event ends the routine.
 * The number of riders sets how often a reward comes, and the size of the permitted crowd sets how
 * much it is worth.
 */
#include "flow/economy/RidePointsGeneration.h"

#include "flow/economy/Balance.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "visitors/seats/RideSeatingsRegister.h"

using namespace engine;

namespace {

constexpr float SecondsPerRiderReward = 180;
/// The smallest crowd that can be set, and the reward that goes with it.
constexpr float SmallestCap = 22;
constexpr float FullReward = 6.818182f * 2;

int SeatedOnActiveRide()
{
    const rides::Ride* ride = rides::ActiveRideRegistrar::Instance().ActiveRide();
    const auto* seats = ride ? ride->FindComponent<IRideSeatedPeopleCount>() : nullptr;
    return seats ? seats->SeatedPeopleCount() : 0;
}

} // namespace

void RidePointsGeneration::OnEnable()
{
    spawnRateController = FindLoaded<visitors::IMaxHumansCountProvier>();
    restraintTimeTracker = FindLoaded<rides::RestraintTimeTracker>();
    // Without a tracker there is nothing to subscribe to, and the component stays idle.
    if (!restraintTimeTracker)
        return;
    restraintTimeTracker->OnCountingStarted.Subscribe(this, [this] { StartRoutine(payRewards()); });
    restraintTimeTracker->OnCountingStopped.Subscribe(this, [this] { StopAllRoutines(); });
}

void RidePointsGeneration::OnDisable()
{
    if (!restraintTimeTracker)
        return;
    restraintTimeTracker->OnCountingStarted.Unsubscribe(this);
    restraintTimeTracker->OnCountingStopped.Unsubscribe(this);
}

Routine RidePointsGeneration::payRewards()
{
    // Counted once for the whole run. With 20 seated, a reward comes every 180 / 20 = 9 seconds;
    // with none, the loop is never entered, which also avoids a division by zero.
    const int seated = SeatedOnActiveRide();
    while (seated > 0 && stillActive()) {
        co_await RealSeconds(SecondsPerRiderReward / static_cast<float>(seated));
        // Counting may have stopped during the wait, and an unfinished interval earns nothing.
        if (stillActive()) {
            PointsBalance::Instance().AddEarnings(reward());
            OnReward.Raise();
        }
    }
}

float RidePointsGeneration::reward() const
{
    const int cap = spawnRateController ? spawnRateController->MaxAvailableHumans() : 0;
    // A cap of 22 gives the full 13.64 points, a cap of 44 half of that. An unknown or zero cap
    // counts as the smallest crowd.
    return cap > 0 ? SmallestCap / static_cast<float>(cap) * FullReward : FullReward;
}
