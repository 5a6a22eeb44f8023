/*
 * Checks the player's points: how the balance is shown and kept, and what a ride with closed
 * restraints earns. The payment test replaces riders and crowd with components that return fixed
 * numbers, then takes a ride through a fixed timetable. The balance outlives Restart(), so that
 * test compares amounts before and after.
 */
#include "engine/ui/graphics/Text.h"
#include "flow/economy/Balance.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "ride/restraints/AbstractRestraintController.h"
#include "support/SceneTest.h"
#include "visitors/seats/RideSeatingsRegister.h"
#include "visitors/spawning/IMaxHumansCountProvier.h"

using namespace engine;

namespace {

struct FakeRiders : engine::Component, IRideSeatedPeopleCount {
    int SeatedPeopleCount() const override { return count; }
    int RemainingSeatCount() const override { return 0; }
    int count = 0;
};

struct FakeCrowd : Component, visitors::IMaxHumansCountProvier {
    int MaxAvailableHumans() const override { return 150; }
};

using PointsTest = SceneTest;

TEST_F(PointsTest, TheBalanceBeginsAtAHundredShowsWholePointsAndLastsThroughARestart)
{
    Load("return { Object 'Score' { Rect {}, Text {}, PointBalanceText {} } }");
    EXPECT_EQ(Get<ui::Text>().GetText(), "100");
    PointsBalance::Instance().AddEarnings(-87.25f);
    // 100 - 87.25 leaves 12.75, and the text drops the fraction instead of rounding to 13. The
    // exact amount is kept, as the limits after the restart show: 12.75 can be paid, 12.8 cannot.
    EXPECT_EQ(Get<ui::Text>().GetText(), "12");

    Restart();
    EXPECT_TRUE(PointsBalance::Instance().HasSufficientFundsFor(12.75f));
    EXPECT_FALSE(PointsBalance::Instance().HasSufficientFundsFor(12.8f));
}

TEST_F(PointsTest, SecuredRidingPaysEachRiderOnceInThreeMinutesUntilTheRideIsLeft)
{
    const struct {
        int riders;
        bool capped;
        float pay;
    } cases[] = {{36, true, 2 * 300.0f / 150}, {18, false, 13.636364f}, {0, true, 0}};
    for (const auto& [riders, capped, pay] : cases) {
        Restart();
        // Makes the two fakes known by name, which the Lua scene below relies on.
        Register<FakeRiders, FakeCrowd>();
        Load(fmt::format(R"(
            return {{
                Object "Ride" {{ Ride {{}}, FakeRiders {{}}, RotationRestraintController {{}} }},
                Object "Park" {{ {} RestraintTimeTracker {{}}, RidePointsGeneration {{}} }},
            }})",
                         capped ? "FakeCrowd {}," : ""));
        Get<FakeRiders>().count = riders;
        // Taken in each round, because the earnings of earlier rounds are still in the balance.
        const float before = PointsBalance::Instance().Amount();
        RunFor(6, 0.05f);
        rides::ActiveRideRegistrar::Instance().SetActiveRide(&Get<rides::Ride>());
        Get<rides::AbstractRestraintController>().Close();
        RunFor(14.5f, 0.05f);
        // Leaving the ride has to end the earning; the 12 seconds that follow would reveal points
        // that still came in.
        rides::ActiveRideRegistrar::Instance().SetActiveRide(nullptr);
        RunFor(12, 0.05f);
        EXPECT_NEAR(PointsBalance::Instance().Amount() - before, pay, 1e-3) << riders << " riders";
    }
}

} // namespace
