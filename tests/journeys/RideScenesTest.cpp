/*
 * Loads each ride that RideNames lists in three kinds of scene, told apart by the prefix of the
 * scene's name: as the ride of a ticket, in virtual reality and as a neighbour. The first two must
 * put the player in charge with exactly one camera, and the third must load the ride without
 * giving it either. Each test ends by asking the log for warnings, of which there must be none.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "flow/vr/MZ8_VRModeManager.h"
#include "ride/automatics/AbstractRideAutomatic.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/Fleet.h"
#include "support/Near.h"
#include "support/Trips.h"

using namespace engine;

namespace {

/// The scenes hold a ride with all its fittings, and any error in the log fails these tests.
using EveryRidesScene = testing::TestWithParam<std::string>;

TEST_P(EveryRidesScene, OfItsTicketHandsItToTheOperator)
{
    GameDriver game({.scene = "Ticket/" + GetParam()});
    ASSERT_TRUE(Arrives(game, "GUI_Mobile"));
    const rides::Ride* operated = rides::ActiveRideRegistrar::Instance().ActiveRide();
    ASSERT_NE(operated, nullptr);
    // The ride of the ticket stands at the origin, so its position tells it from a neighbour that
    // was made active by mistake.
    EXPECT_TRUE(Near(operated->GetTransform().Position(), Vector3{})) << "that is the neighbour";
    EXPECT_EQ(FindAllLoaded<Camera>().size(), 1u);
    EXPECT_TRUE(game.CanReach("Security/Restraints"));
    EXPECT_EQ(game.log.TakeWarnings(), 0);
}

TEST_P(EveryRidesScene, InVrStartsItsProgramWithThePlayerInASeat)
{
    // The mode is set while the world is prepared, because this scene is entered directly and not
    // through the menu's button for it.
    GameDriver game({.scene = "VR/" + GetParam(), .prepare = [](World&) { MZ8_VRModeManager::SetUseVrMode(true); }});
    ASSERT_TRUE(Arrives(game, "Globals"));
    game.Click("VR controls/Start");
    EXPECT_TRUE(FindLoaded<AbstractRideAutomatic>()->IsAutomaticActive());
    const Refs<Camera> shown = FindAllLoaded<Camera>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetTransform().Parent()->Name(), "Rider's view");
    EXPECT_EQ(game.log.TakeWarnings(), 0);
}

TEST_P(EveryRidesScene, AsANeighbourTakesNeitherTheControlsNorTheView)
{
    GameDriver game({.scene = "SecondRide/" + GetParam()});
    game.Wait(0.5f);
    EXPECT_NE(FindLoaded<rides::Ride>(), nullptr);
    EXPECT_EQ(rides::ActiveRideRegistrar::Instance().ActiveRide(), nullptr);
    EXPECT_EQ(FindLoaded<Camera>(), nullptr);
    EXPECT_EQ(game.log.TakeWarnings(), 0);
}

// The names are read when the tests are registered, so a ride added to that list gets its three
// tests without a change here.
INSTANTIATE_TEST_SUITE_P(Content, EveryRidesScene, testing::ValuesIn(RideNames()), NamedAfterRide);

} // namespace
