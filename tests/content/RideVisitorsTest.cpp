/*
 * Sends a simulated crowd to the rides and checks that people board, ride, get off and never get
 * stuck. RideWithCrowd builds the square and keeps references to the seats, the security and the
 * crowd, which Open must fill before anything else runs. For each ride a test goes through Board,
 * ClearTheSquare, RunProgram, Alight and ExpectAtRest in that order, since each relies on the
 * state the one before leaves. The last test runs a single ride for an hour of simulated time,
 * disturbs it at random and watches every human as it goes.
 */
#include "engine/behaviour/BehaviourRunner.h"
#include "engine/core/Living.h"
#include "engine/core/Random.h"
#include "engine/physics/HingeJoint.h"
#include "ride/automatics/AbstractRideAutomatic.h"
#include "ride/elements/RideElementGUISpecification.h"
#include "ride/parking/ParkingCoordinator.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "ride/security/RideSecurityManager.h"
#include "robustness/Spell.h"
#include "support/Fleet.h"
#include "support/SceneTest.h"
#include "visitors/queues/VisitorClaims.h"
#include "visitors/seats/RideSeatingsRegister.h"
#include "visitors/spawning/HumansSpawnRateController.h"
#include "world/daytime/ITimeOfDayController.h"

#include <map>

using namespace engine;
using namespace rides;

namespace {

// Text for failure messages. The human must have a NavAgent, as its destination is read without a
// check.
std::string Whereabouts(const Transform& human)
{
    const Vector3 at = human.Position();
    const Vector3 goal = human.FindComponent<NavAgent>()->Destination();
    return fmt::format("{} at {:.1f} {:.1f} {:.1f} on the way to {:.1f} {:.1f} {:.1f}", human.Path(), at.x, at.y, at.z,
                       goal.x, goal.y, goal.z);
}

/// A ride with its machinery but without its show, on a small square with a crowd. The camera sees the ride's front.
class RideWithCrowd : public SceneTest {
protected:
    static constexpr float LongFrame = 0.1f;

    void Open(std::string_view name)
    {
        // The doubled braces become single ones in the Lua text; the one bare pair takes the name
        // of the ride.
        Load(fmt::format(R"(
            local crowd, list = require "kit.people.crowd", require "kit.list"
            local fittings = list.map(
                {{ "identity", "security", "pipelines", "brakes", "program", "footings", "visitors" }},
                function(fitting) return require("kit.fittings." .. fitting) end)
            return {{
                (require("kit.rides").place("{}", {{ fittings = fittings }})), crowd.controller(),
                Object "Ground" {{ NavSurface {{ size = {{ 70, 1, 70 }}, center = {{ 0, -0.5, 0 }} }} }},
                require "scenes.Globals",
                Object "Eye" {{ position = {{ 0, 9, -28 }}, rotation = {{ 22, 0, 0 }}, Camera {{}}, MainCameraReference {{}} }},
                crowd.spawn {{ at = {{ -25, 0, -28 }} }}, crowd.spawn {{ at = {{ 25, 0, -28 }} }},
                crowd.wander {{ at = {{ 20, 0, -20 }} }}, crowd.wander {{ at = {{ -24, 0, 0 }} }},
                crowd.stall {{ at = {{ 24, 0, -5 }}, sells = {{ "IceCream" }} }},
                crowd.rest {{ at = {{ 14, 0, -26 }} }}, crowd.bin {{ at = {{ 4, 0, -26 }} }},
            }})",
                         name));
        // The active ride can be set only after Load, which creates it.
        ActiveRideRegistrar::Instance().SetActiveRide(&Get<Ride>());
        seats = FindLoaded<RideSeatingsRegister>();
        security = Get<RideSecurityManager>();
        crowd = Get<visitors::HumanSpawningSystem>();
    }

    Ref<RideSeatingsRegister> seats;
    Ref<RideSecurityManager> security;
    Ref<visitors::HumanSpawningSystem> crowd;
};

class EveryRideWithCrowd : public RideWithCrowd, public testing::WithParamInterface<std::string> {
protected:
    /// Lets at least so many sit down, and has the restraints closed.
    void Board(int count)
    {
        // A ride with 16 free seats asked for 24 riders waits for 16.
        const int wanted = std::min(seats->RemainingSeatCount(), count);
        ASSERT_GT(wanted, 0);
        // Where two share a bar that they close themselves, the ride is shut once somebody sits behind each.
        const auto isFull = [&] { return seats->SeatedPeopleCount() * (security->IsClosed() ? 2 : 1) >= wanted; };
        // With 16 wanted, 8 seated people are enough once the restraints are closed, as 8 * 2
        // reaches 16; while they are open it takes all 16.
        ASSERT_TRUE(RunUntil(isFull, 170, LongFrame))
            << seats->SeatedPeopleCount() << " of " << wanted << " are seated";

        // Closed to the public first, so that no newcomers come while the restraints go down.
        // Riders may have closed their bars themselves already, and then the staff's round is
        // skipped.
        Get<Ride>().SetIsOpenToPublic(false);
        if (!security->IsRideSecure())
            security->AutoRideSecure();
        ASSERT_TRUE(RunUntil([&] { return security->IsClosed(); }, 60, LongFrame));
        RunFor(3, LongFrame);
    }

    /// Those on foot would only cost time from here on.
    void ClearTheSquare()
    {
        // The limit drops to zero before anybody is removed, or the spawner would fill the gaps
        // again.
        Get<visitors::HumansSpawnRateController>().SetMaxAvailableHumans(0);
        // A copy, because returning humans changes the crowd's own list during the loop. Those
        // sitting below a RideSeat stay.
        const Refs<Transform> humans = crowd->ActiveHumans();
        for (Transform& human : Living(humans))
            if (!human.FindInParents<RideSeat>())
                InstancePoolFactory::Instance().Pool().ReturnInstance(human);
    }

    /// Up to the moment at which the restraints begin to open.
    void RunProgram(float frameTime)
    {
        Refs<Object> places;
        for (const IRideSeat& seat : Living(seats->Seats()))
            places.emplace_back(seat.transform().GetObject());
        // Notes where each hinge sits within its parent. A hinge may turn there, but if it drifts
        // by 2 cm or more the joint is coming apart.
        std::vector<std::pair<const Transform*, Vector3>> pivots;
        for (const HingeJoint* hinge : FindAllLoaded<HingeJoint>())
            pivots.emplace_back(&hinge->GetTransform(), hinge->GetTransform().LocalPosition());
        const int riders = seats->SeatedPeopleCount();

        Get<AbstractRideAutomatic>().StartAutomatic();
        // The checks run every eighth frame: at 12 frames a second that is every 0.67 s, at 60
        // every 0.13 s.
        const float stride = 8 * frameTime;
        float fastest = 0;
        // The ride must be secure on entry, as Board leaves it; the loop ends as soon as it no
        // longer is.
        for (float time = 0; security->IsRideSecure(); time += stride) {
            ASSERT_LT(time, 400) << "the restraints never open";
            ASSERT_GE(seats->SeatedPeopleCount(), riders) << "somebody got off after " << time << " s";
            const Vector3 before = places.back()->GetTransform().Position();
            Step(8, frameTime);
            // Measures the straight line between two checks of the last seat, so on a curve the
            // true speed is higher than the figure.
            fastest = std::max(fastest, Distance(before, places.back()->GetTransform().Position()) / stride);
            ASSERT_TRUE(RidersAreSafe(places)) << "after " << time << " s";
            for (const auto& [hinge, pivot] : pivots)
                ASSERT_LT(Distance(hinge->LocalPosition(), pivot), 0.02f) << hinge->Path() << " comes apart";
        }
        EXPECT_GT(fastest, 5) << "metres a second are no thrill";
    }

    /// Where gondolas board in turns, only those whose turn it is.
    void Alight()
    {
        // Riders are collected while they still sit, as the first child of their seat. Later they
        // have no tie to it by which they could be found.
        Refs<Transform> leaving;
        for (const IRideSeat& seat : Living(seats->Seats()))
            if (seat.FinallySeated() && seat.CanBeLeft())
                leaving.emplace_back(seat.transform().Child(0));
        // Newcomers may close their own bars again before the last rider is down the steps.
        bool opened = false;
        const auto haveAllWalkedOff = [&] {
            opened = opened || security->IsOpened();
            // Having left the seat is not enough: a rider without a parent may still stand on the
            // podium, so the feet must also be below 0.15 m.
            std::erase_if(leaving, [](Transform* rider) { return !rider->Parent() && rider->Position().y < 0.15f; });
            return leaving.empty() && opened;
        };
        EXPECT_TRUE(RunUntil(haveAllWalkedOff, 120, LongFrame))
            << (leaving.empty() ? "the restraints are not open" : Whereabouts(*leaving.front()));
    }

    void ExpectAtRest()
    {
        EXPECT_TRUE(security->IsStandstillSecure());
        // A ride without a parking coordinator has nothing to park and passes.
        const auto* parking = FindLoaded<ParkingCoordinator>();
        EXPECT_TRUE(!parking || parking->IsParked());
        for (const RideElementGUISpecification* control : FindAllLoaded<RideElementGUISpecification>()) {
            const auto* element = control->FindComponent<IControlableRideElement>();
            // Brakes are left out, since a brake may well be applied on a ride at rest.
            if (element && control->Type() != ElementType::BRAKE) {
                EXPECT_NEAR(element->CurrentRelativeValue(), 0, 0.01f) << control->Id();
            }
        }
    }
};

TEST_P(EveryRideWithCrowd, CarriesItsRidersThroughItsProgramAndLetsThemOffAtRest)
{
    struct Run {
        std::uint64_t seed;
        int framesPerSecond;
        int riders;
    };
    // Seed, frame rate and riders: a full ride at long frames, a few riders, and one alone at
    // short frames. A further seed of 7 gives 7 % 3 = 1 and so runs at 25 frames a second with 3
    // riders.
    std::vector<Run> runs{{1, 12, 24}, {2, 25, 3}, {3, 60, 1}};
    // A further seed, for hunting what happens only rarely; it takes the frame rate and crowd of one of the three.
    if (const int seed = SpellSetting("SHOWMAN_SEED", 0); seed > 3)
        runs.push_back({static_cast<std::uint64_t>(seed), runs[seed % 3].framesPerSecond, runs[seed % 3].riders});
    for (const Run& run : runs) {
        SCOPED_TRACE(run.seed);
        Restart(run.seed);
        Open(GetParam());
        RunFor(3, LongFrame);
        // A fatal assertion leaves only the method it stands in. The wrapper ends the test as
        // well, so that RunProgram does not start on a ride that failed to board.
        ASSERT_NO_FATAL_FAILURE(Board(run.riders));
        ClearTheSquare();
        ASSERT_NO_FATAL_FAILURE(RunProgram(1.0f / run.framesPerSecond));
        Alight();
        ExpectAtRest();
        // Warnings logged anywhere in the run count as a failure, even if every check above
        // passed.
        EXPECT_EQ(log.TakeWarnings(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Content, EveryRideWithCrowd, testing::ValuesIn(RideNames()), NamedAfterRide);

TEST_F(RideWithCrowd, NobodyAndNothingGetsStuckInAnHourOfWhims)
{
    Open("starfall");
    // One physics step for each long frame keeps the hour affordable.
    Time::SetPhysicsStep(LongFrame);
    auto& rate = Get<visitors::HumansSpawnRateController>();
    // Where a human last stood after a real move, and when that was.
    struct Sighting {
        Vector3 position;
        double since = 0;
    };
    std::map<int, Sighting> sightings;
    // The world outlives the locals of this test, and raises these events as it ends.
    Tracked listener;
    // A pooled human can come back under the same id, and would otherwise inherit the time of its
    // former life.
    InstancePoolFactory::Instance().Pool().DidReturnInstance.Subscribe(
        &listener, [&](Transform& human) { sightings.erase(human.InstanceId()); });
    int boardings = 0;
    RunFor(3);
    // The flag counts as 0 or 1, so only a change that leaves somebody finally seated adds a
    // boarding.
    for (IRideSeat& seat : Living(seats->Seats()))
        seat.OnOccupationChanged.Subscribe(&listener,
                                           [&](IRideSeat& changed, bool) { boardings += changed.FinallySeated(); });
    // Infinity stands for a crowd below its limit: the time since then is minus infinity, which is
    // never more than 5.
    double fullSince = Infinity;
    int count = 0;
    // The exchange stores the new count and yields the old one, so a fall in numbers passes. A
    // rise fails once the crowd has been full for more than 5 s.
    crowd->SpawnedHumansCountChanged.Subscribe(&listener, [&](int now) {
        EXPECT_FALSE(now > std::exchange(count, now) && Time::Now() - fullSince > 5) << "spawning goes on";
    });

    const auto watch = [&] {
        // The minimum keeps the first moment of being full: full since 100 s and looked at again
        // at 105 s, it stays 100. Dropping below the limit resets it.
        fullSince = count < rate.CurrentMaxAvailableHumans() ? Infinity : std::min(fullSince, Time::Now());
        int claimed = 0;
        for (const Transform& human : Living(crowd->ActiveHumans())) {
            Sighting& last = sightings[human.InstanceId()];
            // The old position is kept until the human is half a metre away from it, so slow
            // progress adds up while trembling on the spot does not count as moving.
            if (Distance(last.position, human.Position()) > 0.5f)
                last = {human.Position(), Time::Now()};
            const auto* claims = human.FindComponent<VisitorClaims>();
            claimed += claims && claims->seat;
            // Someone with a claim, or bound for a ride, may have to stand through a whole run and
            // gets 400 s; anybody else gets 30.
            const bool waits =
                (claims && claims->HasAny()) ||
                *human.FindComponent<BehaviourRunner>()->FindVariable<OptionalText>("interactionType") == "ride";
            EXPECT_LT(Time::Now() - last.since, waits ? 400 : 30) << Whereabouts(human);
        }
        // Seats taken and seats claimed must agree at every look, so a claim has to vanish
        // together with its human.
        EXPECT_EQ(seats->SeatsCount() - seats->RemainingSeatCount(), claimed) << "a seat is taken by nobody";
        // The first failure ends the wait and with it the outer loop, instead of repeating the
        // message for the rest of the hour.
        return HasFailure();
    };

    // The whims draw from a generator of their own with a fixed seed, apart from the numbers the
    // simulation uses.
    RandomNumbers whim(7);
    while (Time::Now() < 3600 && !RunUntil(watch, whim.Range(10.0f, 80.0f), LongFrame)) {
        // One draw decides whether to act and a second one what to do: in 14 of 100 rounds the
        // ride is opened to the public, in 6 it is closed.
        if (whim.Value() < 0.2f)
            Get<Ride>().SetIsOpenToPublic(whim.Value() < 0.7f);
        if (whim.Value() < 0.2f)
            ActiveRideRegistrar::Instance().SetActiveRide(whim.Value() < 0.7f ? &Get<Ride>() : nullptr);
        if (whim.Value() < 0.2f)
            FindLoaded<ITimeOfDayController>()->ChangeTime(whim.Range(8.0f, 24.0f));
        // The victim may be walking, queueing or seated. Whatever it had claimed must be free
        // again when watch next compares the seats.
        if (Transform* victim = crowd->ActiveHumans()[Random::Index(crowd->ActiveHumans().size())])
            InstancePoolFactory::Instance().Pool().ReturnInstance(*victim);

        const bool closed = security->IsRideSecure();
        // Four times in ten the restraints are forced over at once; otherwise the staff make their
        // round, which must end within 60 s. The watch goes on meanwhile.
        if (whim.Value() < 0.4f) {
            closed ? security->ForceStandstillSecure() : security->ForceRideSecure();
        } else {
            closed ? security->AutoStandstillSecure() : security->AutoRideSecure();
            EXPECT_TRUE(
                RunUntil([&] { return watch() || security->AutomaticStatus() == AutomaticStatus::Off; }, 60, LongFrame))
                << "the staff's round hangs";
        }
    }
    // Without a minimum of boardings, an hour in which nobody rode would pass as one in which
    // nobody got stuck.
    EXPECT_GT(boardings, 200);
    EXPECT_EQ(log.TakeWarnings(), 0);
}

} // namespace
