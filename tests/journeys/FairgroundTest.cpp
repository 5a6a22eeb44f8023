/*
 * Plays one long visit to the fairground: on foot to a ride, by the ride list to another, then to
 * the map, the main menu and back. Each step starts from where the last one left the player, so
 * their order cannot be changed. The registrar tells which ride is near or active, and the
 * walker's position is checked against the chosen ride's spawn point.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "engine/ui/layout/Rect.h"
#include "flow/rides/RideMetaObject.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/Trips.h"

#include <algorithm>

using namespace engine;

namespace {

Vector3 WalkerPosition()
{
    // The walker is looked up at each call, so the result stays right after the scene has been
    // loaded anew.
    return FindObject("Walker")->GetTransform().Position();
}

rides::ActiveRideRegistrar& Registrar()
{
    return rides::ActiveRideRegistrar::Instance();
}

void EnterFairground(GameDriver& game)
{
    // A failed assertion leaves just this function, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(ArrivesAtMenu(game));
    game.Click("Ways/Fairground");
    ASSERT_TRUE(Arrives(game, "GUI"));
}

testing::AssertionResult Walks(GameDriver& game, std::string_view axis, int direction, FunctionRef<bool()> until)
{
    // The axis is released whether or not the condition came true within 20 s, and half a second
    // passes before the caller looks at the result.
    game.Hold(axis, direction);
    const testing::AssertionResult arrived = game.WaitUntil(until, 20);
    game.Release(axis, direction);
    game.Wait(0.5f);
    return arrived;
}

TEST(Fairground, ThePlayerWalksToOneRideTeleportsToAnotherAndReturnsThere)
{
    GameDriver game({.scene = "MainMenu Loader"});
    ASSERT_NO_FATAL_FAILURE(EnterFairground(game));
    game.Click("Let's go");
    EXPECT_FALSE(game.CanReach("Offer/Enter"));

    // In at the gate, and left along the near side of the road.
    ASSERT_TRUE(Walks(game, "Vertical", 1, [] { return WalkerPosition().z > -61; }));
    ASSERT_TRUE(Walks(game, "Horizontal", -1, [] { return Registrar().NextRideInRange() != nullptr; }));
    // Kept to be tested after the teleport: it turns false once its ride is unloaded.
    const Ref<rides::Ride> first = Registrar().NextRideInRange();
    ASSERT_TRUE(first);
    game.Click("Offer/Enter");
    game.Wait(1);
    EXPECT_EQ(Registrar().ActiveRide(), first);

    // The ride farthest from the walker is chosen, so that the first one is left far enough behind
    // to be unloaded.
    const RideMeta target = std::ranges::max(RideMetaObjectList::Load(), {}, [](const RideMeta& ride) {
        return Distance(ride->SpawnPosition(), WalkerPosition());
    });
    game.Press("Escape");
    game.Wait(1);
    game.ScrollTo("Ride list/" + target->RideName());
    game.Click("Ride list/" + target->RideName());
    ASSERT_TRUE(game.WaitUntil([&] { return WalkerPosition() == target->SpawnPosition(); }));
    ASSERT_TRUE(Arrives(game, "Master"));
    game.Wait(1);
    EXPECT_FALSE(first) << "the ride that was left behind is still loaded";
    ASSERT_TRUE(Registrar().NextRideInRange());
    EXPECT_EQ(Registrar().NextRideInRange()->Name(), target->RideName());
    EXPECT_TRUE(game.CanReach("Offer/Enter"));

    game.Press("Escape");
    game.Wait(1);
    game.Click("Header/Settings");
    for (int press = 0; press < 2; ++press) {
        game.Press("Escape");
        game.Wait(0.5f);
    }
    game.Click("Header/Map");
    game.Wait(1);
    EXPECT_TRUE(game.CanReach("Player arrow"));
    // The picture is 900 units wide, and shows 120 m to each side of the origin.
    const Vector2 arrow = FindObject("Player arrow")->FindComponent<ui::Rect>()->LocalPosition();
    // 900 units over 240 m make 3.75 units a metre: at x = -40 the arrow stands at 80 * 3.75 =
    // 300.
    EXPECT_NEAR(arrow.x, (WalkerPosition().x + 120) * 3.75f, 0.5f);
    EXPECT_NEAR(arrow.y, (WalkerPosition().z + 120) * 3.75f, 0.5f);

    game.Click("Header/Main menu");
    ASSERT_NO_FATAL_FAILURE(EnterFairground(game));
    // The way through the main menu must not send the player back to the gate.
    EXPECT_EQ(WalkerPosition(), target->SpawnPosition());
    EXPECT_TRUE(game.WaitUntil([&] { return static_cast<bool>(game.CanReach("Offer/Enter")); }, 5));
}

} // namespace
