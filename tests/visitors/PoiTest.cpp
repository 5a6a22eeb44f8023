/*
 * Checks how points of interest rate themselves and which of them are offered to visitors. Each
 * test loads a scene written in Lua and then questions its components through Get, or through the
 * shared instances of the ride registrar and the POI register. The expected ratings follow from
 * the numbers in the scenes, so the two have to be changed together.
 */
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/SceneTest.h"
#include "visitors/poi/RandomNearbyPOI.h"
#include "visitors/poi/RidePoints.h"
#include "visitors/seats/RideSeatingsRegister.h"

#include <set>

using namespace engine;

namespace {

using PoiTest = SceneTest;

TEST_F(PoiTest, ACashDeskDrawsByFreeSeatsAndDoublyForTheOperatedRide)
{
    Load(R"(
        local ride = Object "Ride" { Ride {}, RideSeatingsRegister {},
            Object "Desk" { BoothPOI {}, RideShopFactorModifier {} },
            Object "Locked" { RideSeat { availabilityConstraintThatNeedsToApply = "/Never" } } }
        for i = 1, 7 do ride:add(Object "Seat" { RideSeat {} }) end
        return { ride, Object "Never" { RideConstraintCompositeOR {} } })");
    Step();
    auto& seats = Get<RideSeatingsRegister>();
    const auto& desk = Get<BoothPOI>();
    // FindSeat occupies the seat it returns without seating anybody, so five calls leave two of
    // the seven open seats free. Once those are gone too the next call gives null, although the
    // locked seat is still empty.
    for (int i = 0; i < 5; ++i)
        seats.FindSeat();
    EXPECT_EQ(seats.SeatedPeopleCount(), 0);
    EXPECT_FLOAT_EQ(desk.POIAttractiveness(), 25);
    seats.FindSeat();
    seats.FindSeat();
    EXPECT_EQ(seats.FindSeat(), nullptr);
    EXPECT_FALSE(Get<RideSeat>("Locked").Occupied());
    EXPECT_FLOAT_EQ(desk.POIAttractiveness(), 10);

    auto& registrar = rides::ActiveRideRegistrar::Instance();
    registrar.SetActiveRide(&Get<rides::Ride>());
    // The booster appears only after the ride became active, so the ride is set once more with the
    // booster loaded. That turns the desk's 10 into 20.
    Load(R"(return { Object "Park" { ActiveUserRideBooster {} } })");
    registrar.SetActiveRide(&Get<rides::Ride>());
    EXPECT_FLOAT_EQ(desk.POIAttractiveness(), 20);
    registrar.SetActiveRide(nullptr);
    EXPECT_FLOAT_EQ(desk.POIAttractiveness(), 10);

    Get<rides::Ride>().SetIsOpenToPublic(false);
    EXPECT_EQ(desk.POIAttractiveness(), 0);
}

TEST_F(PoiTest, CandidatesAreMostlyTheTenBestAndOtherwiseAnyThatAttract)
{
    Step();
    POIRegister& points = POIRegister::Instance();
    EXPECT_TRUE(points.CurrentPointOfInterests().empty());
    Load(R"(
        local scene = { Object "Bin" { TrashBinPOI { baseAttractiveness = 999 } }, Object "Ride" { RideInteractionPOI {} } }
        for i = 0, 20 do table.insert(scene, Object "Shop" { ShopPOI { baseAttractiveness = i } }) end
        return scene)");
    // Counts the draws that hold the ten best, the shops rated 20 down to 11. Four in five of 500
    // is 400, and 35 is about four standard deviations. The bin's 999 and the shop rated 0 must
    // not turn up.
    int best = 0;
    std::set<float> seen;
    for (int i = 0; i < 500; ++i) {
        Step();
        const Refs<InteractionPOI> candidates = points.CurrentPointOfInterests();
        ASSERT_EQ(candidates.size(), 10u);
        ASSERT_EQ(candidates, points.CurrentPointOfInterests());
        best += candidates.front()->POIAttractiveness() == 20 && candidates.back()->POIAttractiveness() == 11;
        for (const InteractionPOI* poi : candidates)
            seen.insert(poi->POIAttractiveness());
    }
    EXPECT_NEAR(best, 400, 35);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 20);
}

TEST_F(PoiTest, ASignpostLeadsToTheTwoNearestThatStillExist)
{
    Load(R"(
        local scene = { Object "Sign" { RandomTrashPOI {} }, Object "Bench" { ConsumptionPOI {} } }
        for _, x in ipairs { 3, 1, 2 } do table.insert(scene, Object("Bin " .. x) { position = { x, 0, 0 }, TrashBinPOI {} }) end
        return scene)");
    Step();
    const auto reached = [&] {
        std::set<std::string> names;
        for (int i = 0; i < 30; ++i) {
            if (const InteractionPOI* next = Get<RandomTrashPOI>().NextPOI())
                names.insert(next->Name());
        }
        return names;
    };
    EXPECT_EQ(reached(), (std::set<std::string>{"Bin 1", "Bin 2"}));
    // No frame passes after the destruction, so the sign has to move on to the third bin at the
    // very next question.
    DestroyNow(Get("Bin 1"));
    EXPECT_EQ(reached(), (std::set<std::string>{"Bin 2", "Bin 3"}));
    DestroyNow(Get("Bin 2"));
    DestroyNow(Get("Bin 3"));
    EXPECT_TRUE(reached().empty());
}

} // namespace
