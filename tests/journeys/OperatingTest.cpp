/*
 * Operates rides through the display and the keys, and checks both what the ride does and what the
 * display says about it. Most journeys run in a small Lua scene that Over writes for the rides
 * they name; the test then makes a ride active, directly or by entering it. Restraints and Speed
 * look up that active ride at each call, so they follow a change of ride but need one to be
 * active. The driving tests close the restraints before they start an engine, and bring the ride
 * to rest before they open them.
 */
#include "engine/content/ContentFiles.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "engine/ui/canvas/Canvases.h"
#include "foundation/localization/Localization.h"
#include "interface/hud/tabs/TabItem.h"
#include "interface/panels/AbstractRideControlablesGenerator.h"
#include "interface/panels/TriToggle.h"
#include "ride/elements/AbstractControlableRideElement.h"
#include "ride/parking/ParkingCoordinator.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "ride/security/RideSecurityManager.h"
#include "support/GameDriver.h"
#include "support/Legibility.h"
#include "world/cameras/RideCamera.h"

using namespace engine;
using namespace rides;

namespace {

/// The display over rides that stand on nothing, so that a journey pays for no park.
GameSetup Over(std::string_view rideNames, bool fairground, Resolution size = {1280, 720})
{
    // The single braces are filled in order, first with true or false and then with a list of
    // quoted names; the doubled ones come out as plain Lua braces. With 'tango', 'dandelion' the
    // loop places tango at x = 60 and dandelion at x = 120. An empty list places no ride.
    const std::string scene = fmt::format(R"(
        local scene = {{ Object "Settings" {{ KLT4SettingsBundleFactory {{}} }},
            require "scenes.Globals", require "display" {{ fairground = {} }} }}
        for i, name in ipairs {{ {} }} do
            table.insert(scene, (require("kit.rides").place(name, {{ position = {{ 60 * i, 0, 0 }} }})))
        end
        return scene)",
                                          fairground, rideNames);
    // The text is captured by value, because the setup is used after this function has returned.
    // Its key matches the scene name: "Rides" is read from scenes/Rides.lua.
    return {.scene = "Rides", .size = size, .prepare = [scene](World&) {
                Use<ContentFiles>().Define("scenes/Rides.lua", scene);
            }};
}

// Takes the id without its prefix, and the ride must already be loaded, since the result is
// dereferenced.
Ride& RideNamed(std::string_view id)
{
    return *Ride::WithId(fmt::format("{}{}", RideIdPrefix, id));
}

RideSecurityManager& Restraints()
{
    return *ActiveRideRegistrar::Instance().ActiveRide()->FindInChildren<RideSecurityManager>();
}

float Speed(ElementType type)
{
    return RideElementGUIHelper::ElementOfTypeForCurrentRide(type)->CurrentRelativeValue();
}

/// A click starts the staff's round, if the ride has any, and a second one does it for them.
void WorkRestraints(GameDriver& game)
{
    game.Click("Security/Restraints");
    // Off after the click means that no staff are on their round and the restraints have been
    // worked already; another click would then reverse them.
    if (Restraints().AutomaticStatus() != AutomaticStatus::Off)
        game.Click("Security/Restraints");
}

TEST(OperatingTest, AWholeRideByTheDisplayWithEachRefusalExplained)
{
    GameDriver game(Over("'starfall'", false));
    ActiveRideRegistrar::Instance().SetActiveRide(&RideNamed("starfall"));
    game.Wait(1.5f);

    game.Slide("ARM/Slider", 1);
    game.Wait(1);
    // The second of waiting gives the arm time to move, so the zero below shows a real refusal and
    // not just a slow start.
    EXPECT_TRUE(game.Shows("Close the restraints first."));
    EXPECT_EQ(Speed(ElementType::ARM), 0);

    WorkRestraints(game);
    ASSERT_TRUE(game.WaitUntil([] { return Restraints().IsClosed(); }));
    // The slider is not moved again: with the restraints closed, this click is the last thing the
    // arm needs to pass 0.5.
    game.Click("PODEST");
    ASSERT_TRUE(game.WaitUntil([] { return Speed(ElementType::ARM) > 0.5f; }));

    game.Click("Security/Restraints");
    game.Wait(0.6f);
    EXPECT_TRUE(game.Shows("Park the ride first."));
    EXPECT_TRUE(Restraints().IsClosed());

    game.Click("PARK");
    ASSERT_TRUE(game.WaitUntil([] { return FindLoaded<ParkingCoordinator>()->IsParked(); }, 90));
    game.Wait(1);
    // The restraints may have been released during the second after parking. Working them then
    // would close them again, so this happens only while they still hold.
    if (Restraints().IsRideSecure())
        WorkRestraints(game);
    ASSERT_TRUE(game.WaitUntil([] { return Restraints().IsOpened(); }));
    EXPECT_EQ(FindLoaded<TriToggle>()->State(), TriToggleState::Off);
}

TEST(OperatingTest, AWholeRideByTheKeysWhichTheDisplayFollowsInSilence)
{
    GameDriver game(Over("'tango'", false));
    ActiveRideRegistrar::Instance().SetActiveRide(&RideNamed("tango"));
    game.Wait(1.5f);
    // Holds the engine key long enough to move the setting well up or down; 1 raises it and -1
    // lowers it.
    const auto push = [&](int direction) {
        game.Hold("Engine1", direction);
        game.Wait(1.3f);
        game.Release("Engine1", direction);
    };

    game.Press("Restraints");
    // Checked without a wait in between: the switch on the display has to follow the key at once.
    EXPECT_EQ(FindLoaded<TriToggle>()->State(), TriToggleState::On);
    push(1);
    ASSERT_TRUE(game.WaitUntil([] { return Speed(ElementType::MAIN_ENGINE) > 0.5f; }));

    game.Press("Restraints");
    game.Wait(0.6f);
    EXPECT_TRUE(Restraints().IsClosed());
    // Unlike a click on the display, a refused key press brings up no explanation; the restraints
    // simply stay closed.
    EXPECT_FALSE(game.Shows("Wait until"));

    push(-1);
    // Waits for the rule itself to lift, not for a fixed time, because a press before that would
    // be refused once more.
    ASSERT_TRUE(game.WaitUntil([] { return !Restraints().CurrentConstraint()->Applies(); }));
    // The refused press has left the switch at "open", so it takes two more.
    game.Press("Restraints");
    game.Press("Restraints");
    ASSERT_TRUE(game.WaitUntil([] { return Restraints().IsOpened(); }));
    EXPECT_EQ(FindLoaded<TriToggle>()->State(), TriToggleState::Off);
}

TEST(OperatingTest, OnTheFairgroundEveryVisitToARideHasItsControlsKeysAndCamera)
{
    GameDriver game(Over("'tango', 'dandelion'", true));
    game.Click("Tutorial/Begin");
    // No ride is in range yet, so there must be nothing to enter.
    EXPECT_FALSE(game.CanReach("Enter"));

    // Tango comes twice to show that leaving a ride does not spoil the next visit to it, and
    // dandelion to show that the controls move on to another ride.
    for (const char* id : {"tango", "tango", "dandelion"}) {
        SCOPED_TRACE(id);
        // Takes the place of walking up to the ride; the click on Enter is what makes it the
        // active one.
        ActiveRideRegistrar::Instance().SetRideInRange(&RideNamed(id));
        game.Wait(0.4f);
        game.Click("Enter");
        game.Wait(0.5f);

        const Ref<RideCamera> first = FindLoaded<RideCamera>();
        // A camera left over from the ride before would also be found, so its owner is compared as
        // well.
        ASSERT_TRUE(first && Ride::AssociatedRide(*first) == &RideNamed(id));
        game.Press("CamChange");
        EXPECT_NE(FindLoaded<RideCamera>(), first.Get());

        game.Press("Restraints");
        game.Slide("MAIN_ENGINE/Slider", 0.8f);
        EXPECT_TRUE(game.WaitUntil([] { return Speed(ElementType::MAIN_ENGINE) > 0.01f; }, 5));
        game.Hold("Engine1", -1);
        game.Wait(1.2f);
        game.Release("Engine1", -1);
        // Looks at the target and not at the current value, since the engine may still be running
        // down. Holding the key for 1.2 s has to bring the target from 0.8 to 0.
        EXPECT_EQ(RideElementGUIHelper::ElementOfTypeForCurrentRide(ElementType::MAIN_ENGINE)->TargetRelativeValue(),
                  0);

        game.Wait(1.5f);
        game.Click("Leave/Bubble");
        game.Wait(0.5f);
        // Fails if either is left behind, the active ride or a slider that can still be reached.
        EXPECT_FALSE(ActiveRideRegistrar::Instance().ActiveRide() || game.CanReach("MAIN_ENGINE/Slider"));
    }

    game.Restart();
    // The tutorial was begun before the restart, so its greeting must not come a second time.
    EXPECT_FALSE(game.Shows("Welcome"));
}

TEST(OperatingTest, ASettingShowsAtOnceAndSurvivesARestart)
{
    GameDriver game(Over("'tango'", false));
    ActiveRideRegistrar::Instance().SetActiveRide(&RideNamed("tango"));
    game.Wait(0.5f);
    game.Click("Rail/Lights");
    game.Click("Top right/Menu");
    game.Wait(0.6f);
    // The sheet was opened first so that there is something beneath the menu. Its button must be
    // out of reach while it is covered.
    EXPECT_FALSE(game.CanReach("Lights tab/Strobe")) << "the menu lies over the sheet";
    game.Click("Menu panel/Settings");
    game.Wait(0.6f);
    game.Click("Categories/game");
    game.Click("language/German");
    // No wait comes before this: the open window has to change its own heading to German as soon
    // as the language is clicked.
    EXPECT_TRUE(game.Shows("Einstellungen"));

    game.Restart();
    game.Click("Top right/Menu");
    game.Wait(0.6f);
    EXPECT_TRUE(game.Shows("Einstellungen"));
}

TEST(OperatingTest, EveryTabOfBothDisplaysCanBeReadInBothLanguagesOnASmallScreen)
{
    for (const bool fairground : {false, true}) {
        GameDriver game(Over("'starfall'", fairground, {1024, 768}));
        ActiveRideRegistrar::Instance().SetActiveRide(&RideNamed("starfall"));
        game.Wait(0.5f);
        for (const Ref<TabItem>& tab : FindAllLoaded<TabItem>()) {
            // The list is made once, before the first tab is opened, so an entry may be gone by
            // its turn. The ending of the name picks out objects such as "Lights tab".
            if (!tab || !tab->Name().ends_with(" tab"))
                continue;
            tab->Open();
            for (const char* language : {"German", "English"}) {
                Localization::Instance().switchLanguage(language);
                game.Wait(0.15f);
                // Comparing with an empty text makes a failure print what cannot be read.
                EXPECT_EQ(IllegibleTexts(), "");
            }
            // Closed again so that the next tab is judged without this one on the screen.
            tab->Close();
        }
    }
}

TEST(OperatingTest, OnASmallScreenEveryRidesControlsFitAndLeaveItsDeskFree)
{
    // Starts without a ride, because the loop below brings them in one by one.
    GameDriver game(Over("", true, {1024, 768}));
    Localization::Instance().switchLanguage("German");
    game.Click("Tutorial/Begin");
    // One script serves each scene under Bare and gets the rest of the scene's name as its
    // argument. For rides/tango.lua the stem is "tango", so "Bare/tango" is loaded and tango is
    // placed.
    Use<ContentFiles>().Define("scenes/Bare/any.lua", "return { (require('kit.rides').place(...)) }");
    for (const std::filesystem::path file : Use<ContentFiles>().List("rides", ".lua")) {
        const std::string scene = "Bare/" + file.stem().string();
        SCOPED_TRACE(scene);
        Use<Scenes>().Load(scene, LoadMode::Add, Pace::AtOnce);
        game.Step();
        // Finds the right ride only because the one before was unloaded at the end of its round.
        Ride& ride = *FindLoaded<Ride>();
        ActiveRideRegistrar::Instance().SetRideInRange(&ride);
        game.Wait(0.3f);
        game.Click("Enter");
        // Held during the checks below, so that the camera shows the operator's desk while its
        // controls are measured.
        game.Hold("OperatorPanelCamera");
        game.Wait(0.4f);

        EXPECT_EQ(IllegibleTexts(), "");
        const auto bounds = [](std::string_view name) { return ui::RectOf(*FindObject(name)).ScreenBounds(); };
        // The right edge of the panel must end before the left edge of the button for leaving.
        EXPECT_LT(bounds("Switch panel").Max().x, bounds("Leave/Bubble").Min().x);
        for (const Collider* control : FindObjectWithTag("pult")->FindAllInChildren<Collider>()) {
            // Projects the middle of each control on the desk to a pixel. It must lie between 0
            // and 1024 across, and no part of the display may be hit there, or it would cover the
            // control.
            const Vector3 point = Camera::Main()->WorldToScreen(control->GetTransform().Position());
            EXPECT_TRUE(point.x > 0 && point.x < 1024 && !Use<ui::Canvases>().HitAt({point.x, point.y}))
                << control->Path();
        }

        game.Release("OperatorPanelCamera");
        game.Click("Leave/Bubble");
        // Unloaded at once and not over several frames, so that the next round meets a single
        // ride.
        Use<Scenes>().UnloadNow(scene);
    }
}

TEST(OperatingTest, TheWorkshopsOlderPanelsWorkItsRotor)
{
    GameDriver game({.scene = "Workshop"});
    game.Click("Show Twins");
    game.Click("Operate rotor");
    game.HoldOn("Steer right");
    game.Wait(0.5f);
    // Steering right turns the rotor with a negative speed, while the slider below drives it with
    // a positive one.
    EXPECT_LT(Speed(ElementType::ROTOR), 0);
    // The pointer has to be let go before the slider can be dragged with it.
    game.ReleasePointer();

    game.Slide("ROTOR/Slider", 1);
    game.Wait(2);
    EXPECT_GT(Speed(ElementType::ROTOR), 0.5f);
    game.Click("Security/Restraints");
    EXPECT_TRUE(Restraints().IsClosed());
}

} // namespace
