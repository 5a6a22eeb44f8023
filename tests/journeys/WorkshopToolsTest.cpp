#include "engine/animation/Animator.h"
#include "engine/scene/Search.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/GameDriver.h"

using namespace engine;

namespace {

TEST(WorkshopToolsTest, ATabBringsUpItsToolInPlaceOfTheWidgets)
{
    GameDriver game({.scene = "Workshop"});
    game.Click("Show Costs");
    EXPECT_NE(FindObject("Costs/Kiosk"), nullptr);
    // Start belongs to the widgets, so reaching it tells whether their tab is up.
    EXPECT_FALSE(game.CanReach("Start"));

    game.Click("Show Axes");
    game.Wait(1);
    EXPECT_EQ(FindObject("Costs/Kiosk"), nullptr);
    EXPECT_EQ(FindObject("Axes/Cube")->FindComponent<Animator>()->CurrentState(), "Sway");

    game.Click("Show Ride");
    game.Click("Operate stand-in");
    EXPECT_EQ(rides::ActiveRideRegistrar::Instance().ActiveRide(),
              FindObject("Stand-in")->FindComponent<rides::Ride>());

    game.Click("Show Widgets");
    EXPECT_TRUE(game.CanReach("Start"));
}

} // namespace
