/*
 * Works the effect controls of two displays and checks the outcome on the devices themselves. Two
 * rides stand side by side, so a control can be seen to reach the whole of one ride and to spare
 * the other, or to reach both where that is intended. All reads a property from the ride's devices
 * of one class and reports those that disagree, which lets one expectation speak for the entire
 * ride. The fixture serves the full display, where rides are entered by its own buttons, while the
 * last test sets the active ride directly.
 */
#include "effects/flames/ConfettiSpawner.h"
#include "effects/flames/Flamethrower.h"
#include "effects/fog/FogMachine.h"
#include "effects/lasers/LaserController.h"
#include "effects/lasers/LaserPresetController.h"
#include "effects/movingheads/AutomatorMasterController.h"
#include "effects/movingheads/SpotlightController.h"
#include "engine/content/ContentFiles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Search.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/GameDriver.h"

#include <set>

using namespace engine;
using namespace rides;

namespace {

using Head = AutomatorMasterController;
using Show = LaserPresetController;

GameSetup TwoRidesUnder(std::string_view display)
{
    // The parentheses around the place calls keep one result each; in Lua, the last call in a
    // table would otherwise add all that it returns.
    const std::string scene = fmt::format(R"(local place = require("kit.rides").place
        return {{ require "scenes.{}", (place "tango"), (place("dandelion", {{ position = {{ 60, 0, 0 }} }})) }})",
                                          display);
    // The text is copied into the lambda, which runs when the local string is gone.
    return {.scene = "Rides", .prepare = [scene](World&) { Use<ContentFiles>().Define("scenes/Rides.lua", scene); }};
}

Ride& RideNamed(std::string_view id)
{
    // Takes the id without its prefix, and the ride must be loaded, as the result is dereferenced
    // unchecked.
    return *Ride::WithId(fmt::format("{}{}", RideIdPrefix, id));
}

/// The value on which all of the ride's devices of that class agree.
template <class Device, class Result>
std::decay_t<Result> All(std::string_view ride, Result (Device::*property)() const)
{
    // The ride needs at least one such device, because the first supplies the value the others are
    // held against. A device that differs fails the test by its path, and the first value is
    // returned all the same.
    const Refs<Device> devices = RideNamed(ride).FindAllInChildren<Device>();
    auto first = (*devices.at(0).*property)();
    for (const Device* device : devices)
        EXPECT_EQ((device->*property)(), first) << device->Path();
    return first;
}

void Reach(GameDriver& game, std::string_view control)
{
    game.ScrollTo(control);
    game.Click(control);
}

void ExpectConfetti(GameDriver& game, std::string_view ride)
{
    Reach(game, "Effects tab/Confetti");
    // The burst appears as a child of the cannon, a few frames after the click.
    const Transform& cannon = RideNamed(ride).FindInChildren<ConfettiSpawner>()->GetTransform();
    game.Step(3);
    // Ends the helper here if nothing was spawned, before the search below is dereferenced.
    ASSERT_GT(cannon.ChildCount(), 0);
    EXPECT_GT(cannon.FindInChildren<ParticleSystem>()->ParticleCount(), 0);
}

// Begins each test on the full display with the tutorial's first button already clicked.
class EffectsTabJourney : public testing::Test {
protected:
    // Members are built before this body runs, so the game is ready although it is declared
    // further down.
    EffectsTabJourney() { game.Click("Tutorial/Begin"); }

    void Enter(std::string_view ride)
    {
        // Puts the ride in range and leaves the entering to the display's own button, so that this
        // path is tested too.
        ActiveRideRegistrar::Instance().SetRideInRange(&RideNamed(ride));
        game.Wait(0.4f);
        game.Click("Enter");
        game.Wait(0.5f);
        // The tab may already be open on arrival, so the rail is used just when its Close button
        // cannot be reached.
        if (!game.CanReach("Effects tab/Close"))
            game.Click("Rail/Effects");
        game.Wait(0.5f);
    }

    void Leave()
    {
        game.Wait(1.5f);
        game.Click("Leave/Bubble");
        game.Wait(0.5f);
    }

    GameDriver game{TwoRidesUnder("GUI")};
};

TEST_F(EffectsTabJourney, EveryControlReachesAllDevicesOfTheEnteredRideAndNoOthers)
{
    Enter("tango");
    game.Slide("FOG/Amount", 0.5f);
    game.Slide("FLAMETHROWER/Amount", 1);
    game.Slide("MOVINGHEAD/Amount", 1);
    EXPECT_NEAR(All("tango", &FogMachine::FogDensity), 0.5, 0.01);
    EXPECT_EQ(All("tango", &Flamethrower::HeightPercentage), 1);
    // The slider's full range stands for an interval of 0 to 0.5, so its value is not the amount
    // itself.
    EXPECT_EQ(All("tango", &Head::GlobalInterval), 0.5f);
    game.Slide("MOVINGHEAD/Amount", 0);
    EXPECT_EQ(All("tango", &Head::GlobalInterval), 0);
    EXPECT_FALSE(game.CanReach("LASER/Amount"));

    // Fog and flames start off, lasers and heads start on. The first round of clicks therefore
    // turns the former on and the latter off, and the second brings both back.
    for (const bool second : {false, true}) {
        for (const std::string kind : {"FOG", "FLAMETHROWER", "LASER", "MOVINGHEAD"})
            game.Click(kind + "/Switch");
        EXPECT_NE(All("tango", &FogMachine::Emitting), second);
        EXPECT_NE(All("tango", &Flamethrower::Emitting), second);
        EXPECT_EQ(All("tango", &Show::IsOn), second);
        EXPECT_EQ(All("tango", &SpotlightController::DeviceOn), second);
        // The neighbour must keep its starting state throughout: lasers on, fog off.
        EXPECT_TRUE(All("dandelion", &Show::IsOn) && !All("dandelion", &FogMachine::Emitting));
    }

    // Noted before the tango's scheme is changed and compared afterwards, so the test need not
    // know the neighbour's scheme.
    const int neighboursScheme = All("dandelion", &Head::CurrentColorScheme);
    game.Click("LASER/Title");
    Reach(game, "LASER options/Preset 3");
    Reach(game, "LASER options/Scheme 9");
    // Labels count from 1 and lists from 0: Preset 3 is entry 2, and Scheme 9 is index 8.
    EXPECT_EQ(All("tango", &Show::Preset), LoadAsset<LaserPresetList>("effects/laser-shows")->PresetList()[2]);
    EXPECT_EQ(All("tango", &Show::ColorSchemeIndex), 8);

    Reach(game, "MOVINGHEAD/Title");
    game.Click("MOVINGHEAD options/Preset 2"); // unfolding has scrolled it into view
    Reach(game, "MOVINGHEAD options/Scheme 4");
    Reach(game, "Cookie 3");
    EXPECT_EQ(All("tango", &Head::Preset), LoadAsset<MovingHeadPresetList>("effects/head-presets")->PresetList()[1]);
    EXPECT_EQ(All("tango", &Head::CurrentColorScheme), 3);
    EXPECT_EQ(All("tango", &SpotlightController::SpotlightCookie), LoadAsset<Texture>("art/cookies/ring"));
    Reach(game, "Cookies/Plain");
    EXPECT_EQ(All("tango", &SpotlightController::SpotlightCookie), nullptr);
    EXPECT_EQ(All("dandelion", &Head::CurrentColorScheme), neighboursScheme);

    ExpectConfetti(game, "tango");

    // An insertion fails if the material is already in the set. Lasers that shared one could not
    // be coloured apart, neither within a ride nor between the two.
    std::set<const Material*> beamMaterials;
    for (const LaserController* laser : FindAllLoaded<LaserController>())
        EXPECT_TRUE(beamMaterials.insert(laser->LaserBeamMaterial().get()).second);
}

TEST_F(EffectsTabJourney, TheKeysWorkOnEveryVisitAndOnlyOnWhatTheRideHas)
{
    // Holds both keys, compares the tango's devices with the two expected states, then releases
    // the keys and expects both effects to stop. It looks at the tango whichever ride is entered.
    const auto expectKeys = [&](bool fog, bool flames) {
        game.Hold("Fog");
        game.Hold("Flamethrower");
        EXPECT_EQ(All("tango", &FogMachine::Emitting), fog);
        EXPECT_EQ(All("tango", &Flamethrower::Emitting), flames);
        game.Release("Fog");
        game.Release("Flamethrower");
        EXPECT_FALSE(All("tango", &FogMachine::Emitting) || All("tango", &Flamethrower::Emitting));
    };
    for (int visit = 0; visit < 2; ++visit) {
        Enter("tango");
        expectKeys(true, true);
        game.Click("LASER/Switch");
        // The switch's state outlasts the visit: the lasers start on, the first visit's click
        // turns them off, and the second's turns them on again.
        EXPECT_EQ(All("tango", &Show::IsOn), visit == 1);
        Leave();
        expectKeys(false, false);
    }

    Enter("dandelion");
    EXPECT_FALSE(game.Shows("Flamethrowers"));
    // With the neighbour entered, the keys must no longer reach the tango.
    expectKeys(false, false);
    game.Hold("Fog");
    EXPECT_TRUE(All("dandelion", &FogMachine::Emitting));
}

TEST(EffectSelectionJourney, ShowsFollowOnAllRidesAndFogAndFlamesOnTheActiveOne)
{
    GameDriver game(TwoRidesUnder("GUI_Mobile"));
    ActiveRideRegistrar::Instance().SetActiveRide(&RideNamed("tango"));
    game.Wait(1.5f);
    game.Click("Rail/Effects");
    game.Wait(0.5f);

    game.Click("Kinds/FOG");
    game.Slide("FOG options/Amount", 1);
    game.Click("Kinds/FLAMETHROWER");
    EXPECT_FALSE(game.CanReach("FOG options/Amount"));
    game.Slide("FLAMETHROWER options/Amount", 1);
    // No switch has been clicked: choosing a kind and moving its slider is enough. The fog also
    // goes on after the flames are chosen.
    EXPECT_TRUE(All("tango", &FogMachine::Emitting) && All("tango", &Flamethrower::Emitting));
    EXPECT_FALSE(All("dandelion", &FogMachine::Emitting));

    for (const std::string kind : {"LASER", "MOVINGHEAD"}) {
        // Asks the same question of whichever class belongs to the kind, as the two have no common
        // getter here.
        const auto isOn = [&](const char* ride) {
            return kind == "LASER" ? All(ride, &Show::IsOn) : All(ride, &Head::IsOn);
        };
        game.Click("Kinds/" + kind);
        game.Step(2);
        // Choosing the kind alone must leave the show off on both rides, so that the switch is
        // what turns it on.
        EXPECT_FALSE(isOn("tango") || isOn("dandelion"));
        game.Click(kind + " options/Switch");
        EXPECT_TRUE(isOn("tango") && isOn("dandelion"));
        Reach(game, kind + " options/Scheme 3");
        Reach(game, kind + " options/Scheme 6");
    }
    // Scheme 6 is index 5. The neighbour is asked, although the tango is the active ride, because
    // these choices go to both.
    EXPECT_EQ(All("dandelion", &Show::ColorSchemeIndex), 5);
    EXPECT_EQ(All("dandelion", &Head::CurrentColorScheme), 5);

    const auto cookies = LoadAsset<MovingHeadCookieList>("effects/cookies");
    // One button steps through the cookies. Its first click leads to 1, and after 4 come -1 and 0,
    // so six clicks make a full round.
    for (const int cookie : {1, 2, 3, 4, -1, 0}) {
        Reach(game, "MOVINGHEAD options/Cookie");
        EXPECT_EQ(All("tango", &SpotlightController::SpotlightCookie), cookies->CookieAt(cookie));
    }
    Reach(game, "MOVINGHEAD options/Fold");
    EXPECT_FALSE(game.CanReach("MOVINGHEAD options/Cookie"));
    ExpectConfetti(game, "tango");
}

} // namespace
