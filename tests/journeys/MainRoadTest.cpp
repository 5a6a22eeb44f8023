/*
 * Plays whole journeys from the intro or the menu to a ride and back, acting through GameDriver as
 * a player would. Each test builds its own driver and moves the game on only by its clicks, keys,
 * waits and steps, so the order of the lines is the order of the journey. Arrivals are asserted
 * rather than expected, because the clicks after them need the scene that they wait for. Two
 * further tests start at the menu and watch its camera and its cards.
 */
#include "engine/presentation/VirtualReality.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "flow/menu/RideCards.h"
#include "ride/automatics/AbstractRideAutomatic.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/Trips.h"
#include "world/cameras/RideCamera.h"

using namespace engine;

namespace {

// Gives an empty name when no ride is operated, so that a comparison fails with a readable message
// instead of reading through a null pointer.
std::string OperatedRide()
{
    const rides::Ride* ride = rides::ActiveRideRegistrar::Instance().ActiveRide();
    return ride ? ride->Name() : "";
}

bool IntroIsOver()
{
    return Use<Scenes>().IsLoaded("AfterIntro") || Use<Scenes>().IsLoaded("NewMobileMenu");
}

TEST(MainRoadTest, FromTheIntroToTwoRidesAndAfterARestartTheLastOneComesFirst)
{
    GameDriver game;
    game.Wait(0.5f);
    game.Press(Key::Space);
    game.Wait(0.5f);
    // On the first run Space must not cut the intro short: half a second after the key, neither of
    // the two scenes is loaded. After the restart below, the same key has to bring one of them
    // within 0.2 s.
    EXPECT_FALSE(IntroIsOver());
    ASSERT_TRUE(ArrivesAtMenu(game));
    EXPECT_EQ(game.Read("Points"), "100");

    ChooseRide(game, "Starfall");
    game.Wait(0.5f);
    // Read between the choice and the arrival, while the loading screen is up.
    const Color starfall = FindObject("Loading screen/Background")->FindComponent<ui::Image>()->GetColor();
    EXPECT_GT(starfall.b, 0.5f) << "its ticket is blue";
    ASSERT_TRUE(Arrives(game, "GUI_Mobile"));
    EXPECT_EQ(OperatedRide(), "Starfall");
    EXPECT_NE(Camera::Main(), nullptr);

    for (int visit = 0; visit < 2; ++visit) {
        game.Click("Menu");
        game.Wait(0.6f);
        game.Click("Menu panel/Settings");
        game.Wait(0.6f);
        // Two bools that differ mean that exactly one page is showing. Which one is left open,
        // since the first visit ends on another page than it may have begun with.
        EXPECT_NE(game.Shows("Resolution"), game.Shows("Language")) << "one page at a time";
        game.Click("Settings window/Game");
        game.Click("Settings window/Close");
        game.Wait(0.6f);
    }
    game.Click("Menu");
    game.Wait(0.6f);
    game.Click("Menu panel/Main menu");
    ASSERT_TRUE(ArrivesAtMenu(game));

    game.Click("All tickets");
    game.ScrollTo("Tickets/TANGO");
    game.Click("Tickets/TANGO");
    game.Click("Open ticket");
    game.Wait(0.5f);
    game.Click("Ride popup/Play");
    ASSERT_TRUE(Arrives(game, "GUI_Mobile"));
    EXPECT_EQ(OperatedRide(), "Tango");

    game.Restart();
    game.Wait(0.5f);
    game.Press(Key::Space);
    game.Wait(0.2f);
    EXPECT_TRUE(IntroIsOver());
    ASSERT_TRUE(ArrivesAtMenu(game));
    // Starfall was ridden first and Tango last, so the card in front shows that the latest choice
    // outlived the restart.
    EXPECT_EQ(game.Read("Cards"), "Tango");

    game.Click("Corner/Settings");
    game.Click("Settings window/Close");
    game.Click("Quit");
    EXPECT_TRUE(game.HasEnded());
}

TEST(MainRoadTest, AVrRideRunsItsProgramGoesRoundItsViewpointsAndLeadsBack)
{
    GameDriver game({.scene = "MainMenu Loader"});
    ASSERT_TRUE(ArrivesAtMenu(game));
    game.Click("VR ride");
    game.Click("VR Tango");
    ASSERT_TRUE(Arrives(game, "Globals"));
    EXPECT_TRUE(Use<VirtualReality>().enabled);
    // The search takes in inactive objects too, so an ordinary ride camera that was merely
    // switched off would also fail here.
    EXPECT_EQ(FindLoaded<RideCamera>(Include::Inactive), nullptr);

    game.Click("VR controls/Start");
    EXPECT_TRUE(FindLoaded<AbstractRideAutomatic>()->IsAutomaticActive());
    // There are three viewpoints but four rounds: the fourth proves that the click after the
    // bird's view leads back to the rider's.
    for (const char* viewpoint : {"Rider's view", "Visitor's view", "Bird's view", "Rider's view"}) {
        const Refs<Camera> shown = FindAllLoaded<Camera>();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->GetTransform().Parent()->Name(), viewpoint);
        game.Click("Next viewpoint");
    }

    game.Click("VR controls/Main menu");
    ASSERT_TRUE(ArrivesAtMenu(game));
    EXPECT_FALSE(Use<VirtualReality>().enabled);
    EXPECT_TRUE(game.CanReach("Fairground"));
}

// Behind the menu the camera either drifts slowly or cuts to the next shot. Swinging across the square in between, it
// flies through the lamps, bunting and strings of bulbs that stand around the ride.
TEST(MainRoadTest, TheMenuCameraDriftsOrCutsAndNeverSweepsAcrossTheSquare)
{
    GameDriver game({.scene = "NewMobileMenu"});
    // At 60 frames a second this is 3 m/s, against about 0.6 m/s for a drift of one centimetre a
    // frame.
    constexpr float Stride = 0.05f; // metres in one frame; a drift covers about one centimetre
    Vector3 last = Camera::Main()->GetTransform().Position();
    int fastFrames = 0;
    // From the first shot past the cut to the second, which comes after 14 s.
    for (int frame = 0; frame < 16 * 60; ++frame) {
        game.Step();
        const Vector3 now = Camera::Main()->GetTransform().Position();
        // A cut is a jump within a single frame: the count rises to 1 and the next slow frame sets
        // it back to 0. A sweep is fast in consecutive frames, so it reaches 2 and fails.
        fastFrames = (now - last).Length() > Stride ? fastFrames + 1 : 0;
        ASSERT_LT(fastFrames, 2) << "the camera sweeps at frame " << frame;
        last = now;
    }
}

TEST(MainRoadTest, EveryCardHasItsPictures)
{
    GameDriver game({.scene = "NewMobileMenu"});
    // Expectations rather than assertions, so that one run names each missing picture instead of
    // stopping at the first.
    for (const RideCard* card : FindAllLoaded<RideCard>())
        for (std::size_t i = 0; i < card->Ticket()->PreviewImagePaths().size(); ++i)
            EXPECT_TRUE(card->Ticket()->LoadPreview(i))
                << card->Ticket()->PreviewImagePaths()[i] << " is missing; run `previews content/previews`";
}

} // namespace
