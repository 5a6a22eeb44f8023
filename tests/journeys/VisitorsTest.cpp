/*
 * Follows one group of visitors through a whole round, from paying and queueing to walking off,
 * until the next group is seated. The seats, the restraints and the ride's program are read
 * straight from the active ride, while the restraints and parking are worked by clicks. The steps
 * build on each other: the riders are noted once the restraints have closed, and that same list is
 * used to see them cheer, stay seated and leave.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Living.h"
#include "flow/economy/Balance.h"
#include "ride/automatics/AbstractRideAutomatic.h"
#include "ride/parking/ParkingCoordinator.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/Trips.h"
#include "visitors/queues/AgentQueue.h"
#include "visitors/seats/RideSeatingsRegister.h"
#include "visitors/spawning/HumansSpawnRateController.h"

#include <algorithm>

using namespace engine;

namespace {

struct VisitorsJourney : testing::TestWithParam<const char*> {
    // Built with the fixture, so the scene of the ticket is already chosen when the test body
    // begins.
    GameDriver game{{.scene = std::string("Ticket/") + GetParam()}};
};

Refs<Transform> ridersOf(const RideSeatingsRegister& seats)
{
    Refs<Transform> riders;
    for (const IRideSeat& seat : Living(seats.Seats())) {
        // A seat counts only when its visitor has finished sitting down; the visitor is then the
        // seat's first child.
        if (seat.FinallySeated())
            riders.emplace_back(seat.transform().Child(0));
    }
    return riders;
}

bool isAnyQueuedWithChip(const rides::Ride& ride)
{
    const Transform* queue = ride.GetTransform().FindChild("Queue 1");
    const AgentQueue* waiting = queue ? queue->FindComponent<AgentQueue>() : nullptr;
    // False for a ride without this queue and for an empty queue alike. Only the visitor at the
    // head is searched for a chip.
    return waiting && waiting->Head() && waiting->Head()->GetTransform().FindDescendant("Chip");
}

} // namespace

TEST_P(VisitorsJourney, PayQueueRideCheerAndMakeRoomForTheNext)
{
    ASSERT_TRUE(Arrives(game, "GUI_Mobile"));
    ASSERT_NE(rides::ActiveRideRegistrar::Instance().ActiveRide(), nullptr) << "the ticket's ride did not load";
    const rides::Ride& ride = *rides::ActiveRideRegistrar::Instance().ActiveRide();
    const auto& seats = *ride.FindComponent<RideSeatingsRegister>();
    const auto& security = *ride.FindComponent<rides::RideSecurityManager>();
    auto& program = *ride.FindInChildren<AbstractRideAutomatic>();
    const auto* spawning = FindLoaded<visitors::HumansSpawnRateController>();
    ASSERT_NE(spawning, nullptr) << "the fairground's crowd did not load";
    EXPECT_EQ(spawning->MaxAvailableHumans(), 44);

    const double loaded = Time::Now();
    ASSERT_TRUE(game.WaitUntil([&] { return isAnyQueuedWithChip(ride); }, 60));
    ASSERT_TRUE(game.WaitUntil([&] { return seats.SeatedPeopleCount() >= 4; }, 60));
    // The two waits could take up to 120 s between them, and this holds their sum below 60: a chip
    // after 40 s and four riders 25 s later would fail.
    EXPECT_LT(Time::Now() - loaded, 60);

    const float points = PointsBalance::Instance().Amount();
    game.Click("Security/Restraints");
    // The long limit leaves the staff time for their round.
    ASSERT_TRUE(game.WaitUntil([&] { return security.IsClosed(); }, 45));
    program.StartAutomatic();
    const Refs<Transform> riders = ridersOf(seats);
    const auto isCheering = [](Transform* rider) { return rider->FindComponent<Animator>()->GetInt("cheerType") >= 0; };
    EXPECT_TRUE(game.WaitUntil([&] { return std::ranges::any_of(riders, isCheering); }, 60));
    EXPECT_TRUE(game.WaitUntil([&] { return PointsBalance::Instance().Amount() > points; }, 60));
    // A seated rider hangs beneath the seat, so a missing parent means that the rider has left it.
    EXPECT_TRUE(std::ranges::all_of(riders, &Transform::Parent)) << "somebody got off in mid-ride";

    program.StopAutomatic();
    if (ride.FindComponent<rides::ParkingCoordinator>())
        game.Click("PARK");
    ASSERT_TRUE(game.WaitUntil([&] { return !security.CurrentConstraint()->Applies(); }, 90));
    game.Wait(1);
    // Staff open the restraints themselves. Without them a click is needed, but only while the
    // restraints still hold, as it would otherwise close them.
    if (security.AutomaticStatus() == rides::AutomaticStatus::Off && security.IsRideSecure())
        game.Click("Security/Restraints");
    Refs<Transform> aboard = riders;
    const auto haveAllWalkedOff = [&] {
        // Walked off means free of the seat and less than 0.15 above the ground level. Whoever has
        // been seen so is struck off for good, so the riders need not all be down at the same
        // moment.
        std::erase_if(aboard, [](Transform* rider) { return !rider->Parent() && rider->Position().y < 0.15f; });
        return aboard.empty();
    };
    ASSERT_TRUE(game.WaitUntil(haveAllWalkedOff, 150));
    EXPECT_TRUE(game.WaitUntil([&] { return seats.SeatedPeopleCount() >= 4; }, 30));
    EXPECT_EQ(game.log.TakeWarnings(), 0);
}

// The parameter is both the ride's id in the scene name and the name of the test.
INSTANTIATE_TEST_SUITE_P(WithoutAndWithStaff, VisitorsJourney, testing::Values("tango", "starfall"),
                         [](const auto& ride) { return ride.param; });
