/*
 * Plays through customizing a ride in the running game: edits, undo and redo, saving, and the
 * questions asked when unsaved edits would be lost. Its main tool is LookOf, which writes the
 * ride's whole look as text, so two looks can be compared at any moment. The helpers hide the
 * scrolling and the waiting that the menus need. The first test keeps its edits and restarts the
 * game; the other two try to leave without saving, once by cancelling and once by agreeing.
 */
#include "customization/presets/RideCustomizationPresetPersistency.h"
#include "customization/presets/RidePresetApplierAndGenerator.h"
#include "engine/lettering/ExtrudedText.h"
#include "engine/scene/Search.h"
#include "ride/commands/RideCommandExecuter.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/Trips.h"
#include "world/cameras/RideCameraChange.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

namespace {

// Needs an active ride: after the player has left it there is nothing to return, so a test that
// goes on must keep its own reference.
rides::Ride& Operated()
{
    return *rides::ActiveRideRegistrar::Instance().ActiveRide();
}

// Builds the preset from the ride as it stands, not from a saved file, so unsaved edits show up
// too.
std::string LookOf(const rides::Ride& ride)
{
    return RideCustomizationPresetPersistency::ToText(RidePresetApplierAndGenerator().Generate(ride));
}

const std::string& CameraName()
{
    return Operated().FindComponent<RideCameraChange>()->CurrentCamera()->Name();
}

// Goes through the names in order, because a click may open the page on which the next name
// appears.
void ScrollAndClick(GameDriver& game, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        game.ScrollTo(name);
        game.Click(name);
    }
}

void Customize(GameDriver& game)
{
    game.Click("Customize");
    game.Step(2);
}

// The first wait lets the question come up before the click, the second lets its effect and the
// closing finish.
void Answer(GameDriver& game, std::string_view answer)
{
    game.Wait(0.6f);
    game.Click(answer);
    game.Wait(0.6f);
}

TEST(Customizing, ThePlayerMakesARideTheirOwnAndFindsItSoAfterARestart)
{
    GameDriver game({.scene = "Ticket/tango"});
    ASSERT_TRUE(Arrives(game, "GUI_Mobile"));
    game.Wait(1);
    Customize(game);
    std::vector<std::string> looks{LookOf(Operated())};
    // Checks that an edit really changed the look and stores the result. Four edits leave five
    // looks: index 0 is the untouched ride, 4 the last edit.
    const auto noteChange = [&] {
        EXPECT_NE(LookOf(Operated()), looks.back()) << "edit " << looks.size();
        looks.push_back(LookOf(Operated()));
    };

    ScrollAndClick(game, {"Stage button", "Trim panel"});
    game.Slide("Colours/Blue", 1);
    noteChange();
    ScrollAndClick(game, {"Ornaments button", "Toppers panel", "Piece 3"});
    noteChange();
    EXPECT_TRUE(FindObject("Toppers/balloons"));
    game.Click("Customizer/Back");
    EXPECT_EQ(game.Read("Page title"), "Stage");
    game.Click("Customizer/Back");

    // A copy, for the camera changes before the comparison at the end.
    const std::string camera = CameraName(); // NOLINT(performance-unnecessary-copy-initialization)
    int commands = 0;
    // Counts what the ride is told to do. The inputs pressed while the name is being typed must
    // not sound the horn or park the ride.
    Operated().FindComponent<rides::RideCommandExecuter>()->OnExecutingCommand.Subscribe(nullptr, [&] { ++commands; });
    ScrollAndClick(game, {"general button", "Ride name"});
    EXPECT_EQ(CameraName(), "Sign camera");
    game.Type(" & Söhne");
    for (const char* input : {"Horn", "Park"})
        game.Press(input);
    game.Press(Key::Return);
    EXPECT_EQ(commands, 0);
    // The typed text as a whole is one edit, which a single Undo takes back.
    noteChange();
    ScrollAndClick(game, {"PageUp", "Theme 5"});
    noteChange();
    game.Click("Customizer/Back");
    EXPECT_EQ(CameraName(), camera);

    // Undo goes from look 3 down to the untouched 0, and Redo from 1 back up to 4, so the last
    // edit is in place when it is saved.
    for (int step = 3; step >= 0; --step) {
        game.Click("Undo");
        EXPECT_EQ(LookOf(Operated()), looks[step]);
    }
    for (int step = 1; step <= 4; ++step) {
        game.Click("Redo");
        EXPECT_EQ(LookOf(Operated()), looks[step]);
    }
    game.Click("Save");

    game.Restart();
    ASSERT_TRUE(Arrives(game, "GUI_Mobile"));
    EXPECT_EQ(LookOf(Operated()), looks.back());
    // The ampersand is escaped in the text form. On the sign the name is broken into two lines at
    // a blank.
    EXPECT_THAT(looks.back(), HasSubstr("<ThemeName>Seaside</ThemeName>\n    <RideName>Tango &amp; Söhne</RideName>"));
    const auto lines = Operated().FindAllInChildren<ExtrudedText>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->text + '/' + lines[1]->text, "Tango &/Söhne");
}

TEST(Customizing, TheWayFromATicketToTheMainMenuAsksAboutUnsavedEdits)
{
    GameDriver game({.scene = "Ticket/tango"});
    ASSERT_TRUE(Arrives(game, "GUI_Mobile"));
    game.Wait(1);
    Customize(game);
    // The name is still being typed when the player reaches for the menu.
    ScrollAndClick(game, {"general button", "Ride name"});
    game.Type("!");
    game.Click("Menu");
    game.Wait(0.6f);

    game.Click("Menu panel/Main menu");
    Answer(game, "Cancel");
    // The name was never confirmed with Return, yet it already belongs to the ride, and cancelling
    // must keep it.
    EXPECT_THAT(LookOf(Operated()), HasSubstr("<RideName>Tango!<"));
    game.Click("Menu panel/Main menu");
    Answer(game, "Yes");
    EXPECT_TRUE(ArrivesAtMenu(game));
}

TEST(Customizing, ClosingOrLeavingWithUnsavedEditsAsksAndThenRestoresTheRide)
{
    GameDriver game({.scene = "Master"});
    ASSERT_TRUE(Arrives(game, "GUI"));
    game.Click("Let's go");
    game.Press("Escape");
    game.Wait(1);
    ScrollAndClick(game, {"Ride list/Tango"});
    ASSERT_TRUE(game.WaitUntil([&] { return static_cast<bool>(game.CanReach("Offer/Enter")); }));
    game.Wait(0.5f);
    game.Click("Offer/Enter");
    game.Wait(1);
    const rides::Ride& ride = Operated();
    // The look to return to. The reference above stays in use after leaving, when no ride is
    // active any more.
    const std::string before = LookOf(ride);

    Customize(game);
    ScrollAndClick(game, {"Sign button", "Crest panel", "Piece 3"});
    game.Click("Customizer/Close");
    Answer(game, "Cancel");
    EXPECT_NE(LookOf(ride), before);
    game.Click("Customizer/Close");
    Answer(game, "Yes");
    EXPECT_EQ(LookOf(ride), before);
    // After agreeing, the customizer is gone as well, not just the edit.
    EXPECT_FALSE(game.CanReach("Undo"));

    Customize(game);
    // No panel is opened first: the customizer comes back where it was closed.
    ScrollAndClick(game, {"Piece 4"});
    game.Press("Escape");
    game.Wait(0.5f);
    game.Click("Header/Main menu");
    Answer(game, "Cancel");
    game.Click("Header/Resume");
    game.Wait(0.5f);
    game.Click("Leave/Bubble");
    // Asking alone must not undo anything; the look is restored once the player agrees.
    EXPECT_NE(LookOf(ride), before);
    Answer(game, "Yes");
    EXPECT_FALSE(rides::ActiveRideRegistrar::Instance().ActiveRide());
    EXPECT_EQ(LookOf(ride), before);
}

} // namespace
