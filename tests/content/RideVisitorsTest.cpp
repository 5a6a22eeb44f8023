#include "engine/behaviour/BehaviourRunner.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Living.h"
#include "engine/core/Random.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "ride/security/RideSecurityManager.h"
#include "support/SceneTest.h"
#include "visitors/queues/VisitorClaims.h"
#include "visitors/seats/RideSeatingsRegister.h"
#include "visitors/spawning/HumansSpawnRateController.h"
#include "world/daytime/ITimeOfDayController.h"

#include <map>

using namespace engine;
using namespace rides;

namespace {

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
        Load(fmt::format(R"(
            local crowd, list = require "kit.people.crowd", require "kit.list"
            local fittings = list.map({{ "identity", "security", "pipelines", "brakes", "footings", "visitors" }},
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
        ActiveRideRegistrar::Instance().SetActiveRide(&Get<Ride>());
        seats = FindLoaded<RideSeatingsRegister>();
        security = Get<RideSecurityManager>();
        crowd = Get<visitors::HumanSpawningSystem>();
    }

    Ref<RideSeatingsRegister> seats;
    Ref<RideSecurityManager> security;
    Ref<visitors::HumanSpawningSystem> crowd;
};

class EveryRideWithCrowd : public RideWithCrowd, public testing::WithParamInterface<std::string> {};

std::vector<std::string> RideFiles()
{
    std::vector<std::string> names;
    for (const std::filesystem::path file : ContentFiles().List("rides", ".lua"))
        names.push_back(file.stem());
    return names;
}

TEST_P(EveryRideWithCrowd, FillsIsSecuredAndEmptiesAgain)
{
    Open(GetParam());
    if (!seats)
        GTEST_SKIP() << "it is scenery";
    RunFor(3);
    const int wanted = std::min(seats->RemainingSeatCount(), 24);
    ASSERT_GT(wanted, 0);
    ASSERT_TRUE(RunUntil([&] { return seats->SeatedPeopleCount() >= wanted; }, 170, LongFrame))
        << seats->SeatedPeopleCount() << " of " << wanted << " are seated";

    Get<Ride>().SetIsOpenToPublic(false);
    if (!security->IsRideSecure())
        security->AutoRideSecure();
    ASSERT_TRUE(RunUntil([&] { return security->IsClosed(); }, 60, LongFrame));
    RunFor(3, LongFrame);
    Refs<Transform> aboard;
    for (const IRideSeat& seat : Living(seats->Seats())) {
        if (seat.FinallySeated())
            aboard.emplace_back(seat.transform().Child(0));
    }

    security->AutoStandstillSecure();
    const auto haveAllWalkedOff = [&] {
        std::erase_if(aboard, [](Transform* rider) { return !rider->Parent() && rider->Position().y < 0.15f; });
        return aboard.empty();
    };
    EXPECT_TRUE(RunUntil(haveAllWalkedOff, 120, LongFrame)) << Whereabouts(*aboard.front());
    EXPECT_EQ(log.TakeWarnings(), 0);
}

INSTANTIATE_TEST_SUITE_P(Content, EveryRideWithCrowd, testing::ValuesIn(RideFiles()),
                         [](const auto& ride) { return std::to_string(ride.index) + "_" + ride.param.substr(0, 4); });

TEST_F(RideWithCrowd, NobodyAndNothingGetsStuckInAnHourOfWhims)
{
    Open("starfall");
    Time::SetPhysicsStep(LongFrame);
    auto& rate = Get<visitors::HumansSpawnRateController>();
    struct Sighting {
        Vector3 position;
        double since = 0;
    };
    std::map<int, Sighting> sightings;
    InstancePoolFactory::Instance().Pool().DidReturnInstance.Subscribe(
        &rate, [&](Transform& human) { sightings.erase(human.InstanceId()); });
    int boardings = 0;
    RunFor(3);
    for (IRideSeat& seat : Living(seats->Seats()))
        seat.OnOccupationChanged.Subscribe(nullptr,
                                           [&](IRideSeat& changed, bool) { boardings += changed.FinallySeated(); });
    double fullSince = Infinity;
    int count = 0;
    crowd->SpawnedHumansCountChanged.Subscribe(&rate, [&](int now) {
        EXPECT_FALSE(now > std::exchange(count, now) && Time::Now() - fullSince > 5) << "spawning goes on";
    });

    const auto watch = [&] {
        fullSince = count < rate.CurrentMaxAvailableHumans() ? Infinity : std::min(fullSince, Time::Now());
        int claimed = 0;
        for (const Transform& human : Living(crowd->ActiveHumans())) {
            Sighting& last = sightings[human.InstanceId()];
            if (Distance(last.position, human.Position()) > 0.5f)
                last = {human.Position(), Time::Now()};
            const auto* claims = human.FindComponent<VisitorClaims>();
            claimed += claims && claims->seat;
            const bool waits =
                (claims && claims->HasAny()) ||
                *human.FindComponent<BehaviourRunner>()->FindVariable<OptionalText>("interactionType") == "ride";
            EXPECT_LT(Time::Now() - last.since, waits ? 400 : 30) << Whereabouts(human);
        }
        EXPECT_EQ(seats->SeatsCount() - seats->RemainingSeatCount(), claimed) << "a seat is taken by nobody";
        return HasFailure();
    };

    RandomNumbers whim(7);
    while (Time::Now() < 3600 && !RunUntil(watch, whim.Range(10.0f, 80.0f), LongFrame)) {
        if (whim.Value() < 0.2f)
            Get<Ride>().SetIsOpenToPublic(whim.Value() < 0.7f);
        if (whim.Value() < 0.2f)
            ActiveRideRegistrar::Instance().SetActiveRide(whim.Value() < 0.7f ? &Get<Ride>() : nullptr);
        if (whim.Value() < 0.2f)
            FindLoaded<ITimeOfDayController>()->ChangeTime(whim.Range(8.0f, 24.0f));
        if (Transform* victim = crowd->ActiveHumans()[Random::Index(crowd->ActiveHumans().size())])
            InstancePoolFactory::Instance().Pool().ReturnInstance(*victim);

        const bool closed = security->IsRideSecure();
        if (whim.Value() < 0.4f) {
            closed ? security->ForceStandstillSecure() : security->ForceRideSecure();
        } else {
            closed ? security->AutoStandstillSecure() : security->AutoRideSecure();
            EXPECT_TRUE(
                RunUntil([&] { return watch() || security->AutomaticStatus() == AutomaticStatus::Off; }, 60, LongFrame))
                << "the staff's round hangs";
        }
    }
    EXPECT_GT(boardings, 200);
    EXPECT_EQ(log.TakeWarnings(), 0);
}

} // namespace
