/*
 * Runs the ride menu with made-up tickets and checks order, selection, slideshow and camera moves.
 * openMenu() restarts the world, writes a ticket file from a list of dates and builds the widgets;
 * namesIn() then reads the order back as a string of one-letter names. Because openMenu()
 * restarts, calling it twice shows what the menu remembers from one run to the next. The last two
 * tests need no menu and look at the clock and the camera by themselves.
 */
#include "engine/storage/Preferences.h"
#include "flow/menu/InfoPanel.h"
#include "flow/menu/MenuCameraPanController.h"
#include "flow/menu/RideCards.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class MenuTest : public SceneTest {
protected:
    /// The real widgets, with tickets named A, B... of these dates.
    void openMenu(std::string_view dates)
    {
        Restart();
        // The position in the list gives the name: character 64 + 1 is "A". The middle preview
        // path names no picture, so the slideshow has a gap to cope with.
        DefineFile("resources/tickets.lua", fmt::format(R"(
            return RideTicketDataPackage(require("kit.list").map({{ {} }}, function(date, i)
                local name = string.char(64 + i)
                return RideTicketData {{ productId = name, rideName = name, rideScene = name, creationDate = date,
                    previewImagePaths = {{ "art/icons/sun", "missing", "art/icons/moon" }} }}
            end)))",
                                                        dates));
        Load(R"(
            local carousel, cards = require "flow.menu.cards" ()
            local list = require("flow.menu.tickets").window(cards)
            list.active = true
            return { require("kit.ui").canvas { carousel, cards, list, (require "flow.menu.popup") } })");
        Step(3);
    }

    template <class Widget>
    std::string namesIn(std::string_view container)
    {
        // Joins the names in the order in which the widgets are found, so "BDE" means that B
        // stands first.
        std::string names;
        for (const Widget* widget : Get(container).FindAllInChildren<Widget>())
            names += widget->Ticket()->RideName();
        return names;
    }
};

TEST_F(MenuTest, TheListPutsTheNewestFirstAndComesBackToTheSelectedTicket)
{
    constexpr std::string_view Dates = "1, 3, 1, 3, 2, 0, 0, 0, 0";
    openMenu(Dates);
    EXPECT_EQ(namesIn<RideTicketRepresentation>("Tickets"), "BDEACFGHI");
    EXPECT_EQ(Get<TicketMenuConstructor>().SelectedTicket()->RideName(), "B");
    Get("Tickets").FindAllInChildren<ui::Toggle>()[6]->SetOn(true);

    openMenu(Dates);
    EXPECT_EQ(Get<TicketMenuConstructor>().SelectedTicket()->RideName(), "G");
    // The position is 1 at the top and 0 at the bottom. G is at index 6 of 0 to 8, which gives 1 -
    // 6 / 8 = 0.25.
    EXPECT_NEAR(Get<ui::ScrollView>("Tickets").NormalizedPosition().y, 1 - 6.0f / 8, 1e-3);
}

TEST_F(MenuTest, OneTicketOrNoneIsNoTrouble)
{
    for (const std::string_view dates : {"7", "7", ""}) {
        openMenu(dates);
        // With fewer than two tickets there is no distance to scroll over, and a division by it
        // would show up here as a value that is not finite.
        EXPECT_TRUE(std::isfinite(Get<ui::ScrollView>("Tickets").Content().LocalPosition().y));
        Get<RideCardGenerator>().HandleMyRidesPressed();
        Get<RideCardGenerator>().GoToSelectedTicket();
        EXPECT_EQ(Get<InfoPanel>().IsVisible(), !dates.empty());
    }
}

TEST_F(MenuTest, OpeningACardPutsItFirstAndRestartsTheSlideshow)
{
    openMenu("0, 0, 0");
    const Refs<RideCard> cards = FindAllLoaded<RideCard>();
    const auto shown = [&] {
        const auto& sprite = Get<ui::Image>("Now").GetSprite();
        return sprite ? sprite->AssetName() : "";
    };
    cards[1]->GoToRide();
    // Pictures change every 3 seconds. Starting half a second in keeps each look clear of a
    // change; the missing picture shows as an empty name, and the fourth look is back at the first
    // picture.
    RunFor(0.5f);
    for (const char* expected : {"art/icons/sun", "", "art/icons/moon", "art/icons/sun"}) {
        EXPECT_EQ(shown(), expected);
        RunFor(3);
    }
    // By now 12.5 seconds have passed and the gap would be due, so seeing the sun proves that the
    // show began again.
    cards[2]->GoToRide();
    EXPECT_EQ(shown(), "art/icons/sun");

    Get<RideCardGenerator>().LoadRides(false);
    Step();
    // The card opened last comes first: C was opened after B, and A not at all.
    EXPECT_EQ(namesIn<RideCard>("Cards"), "CBA");
}

TEST_F(MenuTest, PlayTimesCountFromTheYearOne)
{
    constexpr double DaysTo1970 = 719'162;
    // At 864e9 ticks a day, a tick is 100 nanoseconds. The tolerance of 0.6 days is 14.4 hours,
    // enough for any offset between local time and UTC.
    const double days = static_cast<double>(RideTicketData::TicksNow()) / 864e9;
    EXPECT_NEAR(days, DaysTo1970 + static_cast<double>(std::time(nullptr)) / 86'400, 0.6);
}

TEST_F(MenuTest, TheCameraBeginsWithItsSecondMoveAndStopsForGoodOnceDisabled)
{
    // The second controller has no camera moves at all and must not disturb the first.
    Load(R"(return { Object "Rig" {
        Animator { graph = AnimationGraph { parameters = { camera = -1 }, start = "Rest", states = { Rest = {} } } },
        MenuCameraPanController { cameraAmount = 3, cameraDuration = 2, randomPlaylist = false },
        MenuCameraPanController { cameraAmount = 0, cameraDuration = 2 } } })");
    RunFor(1);
    EXPECT_EQ(Get<Animator>().Speed(), 0.5f);
    // Looked at after 1, 3 and 5 seconds, in the middle of each 2 second move. The count wraps
    // from 2 to 0, and the controller is disabled during the next move, 1, where it has to stay
    // even after being enabled again.
    for (const int expected : {1, 2, 0}) {
        EXPECT_EQ(Get<Animator>().GetInt("camera"), expected);
        RunFor(2);
    }
    Get<MenuCameraPanController>().SetEnabled(false);
    RunFor(2);
    Get<MenuCameraPanController>().SetEnabled(true);
    RunFor(2);
    EXPECT_EQ(Get<Animator>().GetInt("camera"), 1);
}

} // namespace
