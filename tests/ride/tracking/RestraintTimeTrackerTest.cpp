/*
 * Checks when closed restraints earn whole seconds, by gathering the tracker's events as strings
 * in the order they arrive. The tests change the active ride, its restraints or its player and let
 * time run. They then compare the whole list, so an extra event fails just as a missing one does.
 */
#include "ride/tracking/RestraintTimeTracker.h"
#include "ride/RigTest.h"
#include "ride/recording/RideAutomaticPlayer.h"
#include "ride/registry/ActiveRideRegistrar.h"

namespace {

using namespace rides;

class RestraintTimeTrackerTest : public RigTest {
protected:
    RestraintTimeTrackerTest()
    {
        Start(R"(Object "Park" { RestraintTimeTracker {} }, Object "Open" { Ride {}, DummyRestraintController {} },
            Object "Closed" { Ride {}, DummyRestraintController { isOpen = false }, RideAutomaticPlayer {} })");
        Listen(Tracker().OnCountingStarted, "started");
        // The handler sees the count before it goes up: the first whole second is heard as 0, and
        // after three seconds the last entry is 2 while TimeInRide() is 3.
        Tracker().OnCountIncremented.Subscribe(&listener,
                                               [this] { heard.push_back(fmt::format("{}", Tracker().TimeInRide())); });
        Tracker().OnCountingStopped.Subscribe(&listener,
                                              [this](float time) { heard.push_back(fmt::format("left {}", time)); });
    }

    RestraintTimeTracker& Tracker() { return Get<RestraintTimeTracker>(); }
    void Enter(const char* ride) { ActiveRideRegistrar::Instance().SetActiveRide(ride ? &Get<Ride>(ride) : nullptr); }
};

TEST_F(RestraintTimeTrackerTest, CountsOnlyWholeSecondsWithClosedRestraints)
{
    Enter("Open");
    RunFor(2);
    Get<ISecurityMechanism>("Open").Close();
    RunFor(3.5f);
    EXPECT_EQ(Tracker().TimeInRide(), 3);
    Get<ISecurityMechanism>("Open").Open();
    EXPECT_FALSE(Tracker().StillActive());
    RunFor(2);
    Enter(nullptr);
    EXPECT_THAT(Heard(), ElementsAre("started", "0", "1", "2", "left 0"));
}

TEST_F(RestraintTimeTrackerTest, EveryChangeOfTheActiveRideEndsThePhase)
{
    Enter("Closed");
    RunFor(1.5f);
    // Entering the same ride again starts a new phase without a "left". The spare half second of
    // the first phase is dropped: 0.5 + 2.5 would make three counts, but two are heard.
    Enter("Closed");
    RunFor(2.5f);
    Enter(nullptr);
    RunFor(2);
    EXPECT_THAT(Heard(), ElementsAre("started", "0", "started", "0", "1", "left 2"));

    Enter("Closed");
    RunFor(1.5f);
    Enter("Open");
    EXPECT_EQ(Tracker().TimeInRide(), 0);
}

TEST_F(RestraintTimeTrackerTest, AReplayEarnsNoSeconds)
{
    auto& player = Get<RideAutomaticPlayer>();
    player.SetCurrentProgram(std::make_shared<RideAutomaticProgram>());
    player.StartAutomatic();
    Enter("Closed");
    RunFor(3);
    EXPECT_THAT(Heard(), IsEmpty());

    player.StopAutomatic();
    RunFor(0.25f);
    EXPECT_THAT(Heard(), ElementsAre("started"));

    // Destroying the active ride ends the counting without an event, although two more seconds
    // pass.
    engine::DestroyNow(Get("Closed"));
    RunFor(2);
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace
