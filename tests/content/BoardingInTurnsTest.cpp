#include "ride/parking/ParkingCoordinator.h"
#include "ride/restraints/MultipleIndependentRestraintsController.h"
#include "ride/security/RideSecurityManager.h"
#include "support/SceneTest.h"
#include "visitors/seats/RideSeat.h"

using namespace engine;
using namespace rides;

namespace {

/// The boarding area is tested by its bounds in the world, which grow when the ride stands turned.
class BoardingInTurns : public SceneTest, public testing::WithParamInterface<int> {};

TEST_P(BoardingInTurns, EachParkingOpensTheNextCabinAndOffersOnlyItsSeats)
{
    constexpr int Cabins = 8;
    constexpr float LongFrame = 1.0f / 20;
    Load(fmt::format(R"(return (require "kit.showroom"("moonwheel", {{ rotation = {{ 0, {}, 0 }} }})))", GetParam()));
    RunFor(3, LongFrame);
    auto& security = Get<RideSecurityManager>();
    const auto& visors = Get<MultipleIndependentRestraintsController>().SingleRestraintsControllers();

    for (int turn = 1; turn <= Cabins; ++turn) {
        security.ForceRideSecure();
        Get<ParkingCoordinator>().Park();
        ASSERT_TRUE(RunUntil([&] { return !security.CurrentConstraint()->Applies(); }, 25, LongFrame)) << turn;
        security.ForceStandstillSecure();
        RunFor(3, LongFrame);

        // The wheel's turning brings up the cabins from the last to the first.
        for (int cabin = 0; cabin < Cabins; ++cabin) {
            const bool boards = cabin == Cabins - turn;
            EXPECT_EQ(visors[cabin]->IsOpened(), boards) << "turn " << turn << ", cabin " << cabin;
            for (const RideSeat* seat : visors[cabin]->GetTransform().Parent()->FindAllInChildren<RideSeat>())
                EXPECT_EQ(seat->CanBeLeft(), boards) << seat->Path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Moonwheel, BoardingInTurns, testing::Values(0, 45));

} // namespace
