/*
 * Operates the lights of two copies of one ride by tab, by keys and by the workshop's panel, and
 * checks the lamps that result. Spotlights sums up the two spotlight groups as text, and
 * WallShines watches the bulbs of the back wall for a while. The second copy shows whether a
 * control or a shared material reaches beyond the operated ride. Operate takes the place of
 * entering and leaving, with a null ride for the latter.
 */
#include "effects/lightpanels/KLT4_LightControls.h"
#include "effects/lights/RideLightsController.h"
#include "effects/lights/RideSpotlightsStrobo.h"
#include "effects/runninglights/SelectedRunningLightPrograms.h"
#include "engine/content/ContentFiles.h"
#include "engine/render/Bulbs.h"
#include "engine/render/Light.h"
#include "engine/scene/Search.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/ControlFinder.h"
#include "support/GameDriver.h"

#include <set>

using namespace engine;
using namespace rides;

namespace {

/// A display over two copies of one ride, "first" and "second", which stand on nothing.
GameSetup OverTwoRides(bool fairground)
{
    // The one single pair of braces is filled with true or false, which Lua reads as it stands.
    // The parentheses around place keep its first result alone.
    const std::string scene = fmt::format(R"(
        local function tango(id, x) return (require("kit.rides").place("tango", {{ id = id, position = {{ x, 0, 0 }} }})) end
        return {{ Object "Settings" {{ KLT4SettingsBundleFactory {{}} }}, require "scenes.Globals",
            require "display" {{ fairground = {} }}, tango("first", 0), tango("second", 60) }})",
                                          fairground);
    return {.scene = "Rides", .prepare = [scene](World&) { Use<ContentFiles>().Define("scenes/Rides.lua", scene); }};
}

Ride& RideNamed(std::string_view id)
{
    return *Ride::WithId(fmt::format("{}{}", RideIdPrefix, id));
}

void Operate(GameDriver& game, Ride* ride)
{
    // A null ride means that none is operated any more.
    ActiveRideRegistrar::Instance().SetActiveRide(ride);
    game.Wait(1);
}

void OpenTab(GameDriver& game, std::string_view name)
{
    game.Click(fmt::format("Rail/{}", name));
    game.Wait(0.4f);
}

/// What the first spotlight of each group shows: "RED/BLUE", "off/off".
std::string Spotlights(GameDriver& game, const Ride& ride)
{
    // Two frames pass first, so that a click or key just made has reached the lamps.
    game.Step(2);
    std::string shown[2];
    for (const Light* light : ride.FindComponent<RideLightsController>()->Spotlights()) {
        std::string& group = shown[light->FindComponent<RideLightInformation>()->Group()];
        // An empty text means that the group has not been met yet, so its first light decides and
        // later ones are passed over. A colour without a name makes value() throw.
        if (group.empty())
            group = light->IsEnabled() ? EnumName(RideSpotlightColors::NameForColor(light->color).value()) : "off";
    }
    return shown[0] + "/" + shown[1];
}

AbstractRunningLight& RunningLight(const Ride& ride, std::string_view name)
{
    for (AbstractRunningLight* light : ride.FindAllInChildren<AbstractRunningLight>()) {
        if (light->Name() == name)
            return *light;
    }
    // Throwing names the light that was sought, and spares the callers a check for null.
    throw std::runtime_error(fmt::format("no running light is called {}", name));
}

/// Whether a bulb of the back wall lights up within half a second.
bool WallShines(GameDriver& game, const Ride& ride)
{
    game.Step(2);
    // A running program may leave the bulbs dark for a moment, so one look is not enough. The
    // result is false just when no string glows at any check within half a second.
    Refs<Bulbs> strings = ride.GetTransform().FindDescendant("Back wall")->FindComponents<Bulbs>();
    const auto isLit = [](const Bulbs* bulbs) { return bulbs->GetMaterial()->GetFloat("_EmissionGain") > 0; };
    return game.WaitUntil([&] { return std::ranges::any_of(strings, isLit); }, 0.5f);
}

template <class T>
T& ControlNamed(std::string_view name)
{
    return *FindNamed(name).at(0)->FindComponent<T>();
}

// Ordered by key: entry 0 belongs to Light 1, entry 6, "RED/YELLOW", to Light 7. The text before
// the slash is group 0.
constexpr const char* ColorsOfTheKeys[]{"RED/RED",     "YELLOW/YELLOW", "GREEN/GREEN",  "BLUE/BLUE", "MAGENTA/MAGENTA",
                                        "WHITE/WHITE", "RED/YELLOW",    "MAGENTA/BLUE", "GREEN/BLUE"};

TEST(LightsTest, EveryControlOfTheLightTabReachesTheRide)
{
    GameDriver game(OverTwoRides(false));
    Ride& ride = RideNamed("first");
    Operate(game, &ride);
    OpenTab(game, "Lights");
    for (int number = 0; const char* colors : ColorsOfTheKeys) {
        game.Click(fmt::format("Light {}", ++number));
        EXPECT_EQ(Spotlights(game, ride), colors);
    }

    const Light& spot = *ride.FindComponent<RideLightsController>()->Spotlights().front();
    const float authored = spot.intensity;
    game.Slide("Intensity", 1);
    // The slider works as a factor on the intensity the light was made with, and its upper end
    // doubles it.
    EXPECT_FLOAT_EQ(spot.intensity, 2 * authored);

    auto& change = *ride.FindComponent<RideSpotlightsLightChange>();
    game.Slide("Change interval", 0);
    game.Click("Color change");
    const std::string firstStep = Spotlights(game, ride);
    EXPECT_TRUE(game.WaitUntil([&] { return Spotlights(game, ride) != firstStep; }, 0.2f));
    // With game time stopped, a step within the next 5 s can come from real time alone. The scale
    // is set back before the test goes on.
    Time::SetScale(0);
    const int preset = change.PresetIndex();
    game.Wait(5);
    EXPECT_EQ(change.PresetIndex(), preset + 1) << "the presets step in real time";
    Time::SetScale(1);
    game.Click("Color change");
    // Switching the colour change off leaves the spotlights dark here, and does not bring back an
    // earlier colour.
    EXPECT_EQ(Spotlights(game, ride), "off/off");

    game.Click("Color change");
    game.Click("Light 7");
    EXPECT_EQ(Spotlights(game, ride), "RED/YELLOW");
    // Choosing fixed colours must end the colour change, or its next step would overwrite them.
    EXPECT_FALSE(change.IsOn());

    const auto& strobe = *ride.FindComponent<RideSpotlightsStrobo>();
    // The faster the strobe, the shorter the wait: the slider's 0 gives 0.2001 and its 1 gives
    // 0.0001.
    EXPECT_FLOAT_EQ(strobe.WaitInterval(), 0.2001f);
    game.Slide("Strobe speed", 1);
    EXPECT_NEAR(strobe.WaitInterval(), 0.0001f, 1e-6f);
    game.Click("Lights tab/Strobe");
    // Light 7 has set red and yellow, so a full blue part shows that the strobe brings its own
    // colour.
    EXPECT_TRUE(game.WaitUntil([&] { return spot.IsEnabled() && spot.color.b == 1; }, 0.2f));
    // The running lights must rest during the strobe, and the lines below expect both them and the
    // chosen colours to return after it.
    EXPECT_FALSE(WallShines(game, ride));
    game.Click("Lights tab/Strobe");
    EXPECT_EQ(Spotlights(game, ride), "RED/YELLOW");
    EXPECT_TRUE(WallShines(game, ride));

    game.ScrollTo("All running lights");
    game.Click("All running lights");
    EXPECT_FALSE(WallShines(game, ride));
    EXPECT_TRUE(WallShines(game, RideNamed("second")));

    // The tab itself drives the steps. Once it is destroyed, none may follow, even in slightly
    // more than the 5 s in which one came above.
    DestroyNow(FindLoaded<KLT4_LightControls>());
    const int lastPreset = change.PresetIndex();
    game.Wait(5.1f);
    EXPECT_EQ(change.PresetIndex(), lastPreset) << "the steps end with the tab";
}

TEST(LightsTest, TheKeysWorkTheOperatedRideAloneAlsoAfterLeavingAndComingBack)
{
    GameDriver game(OverTwoRides(true));
    Ride &first = RideNamed("first"), &second = RideNamed("second");
    // The second round repeats it all after the ride was left. The first ends with the lights off,
    // so the opening check holds both times.
    for (int visit = 0; visit < 2; ++visit) {
        game.Press("Light2");
        EXPECT_EQ(Spotlights(game, first), "off/off") << "no ride is operated";

        Operate(game, &first);
        for (int number = 0; const char* colors : ColorsOfTheKeys) {
            game.Press(fmt::format("Light{}", ++number));
            EXPECT_EQ(Spotlights(game, first), colors);
        }
        game.Hold("Strobe");
        EXPECT_TRUE(first.FindComponent<RideSpotlightsStrobo>()->IsActive());
        game.Release("Strobe");
        // The strobe must give back the colours of the last key pressed, Light9.
        EXPECT_EQ(Spotlights(game, first), "GREEN/BLUE");

        // The order matters: a key pressed while its own colours are showing turns them off, so
        // Light1 comes twice, after another key.
        for (const auto& [key, colors] : {std::pair{"LightOnOff", "off/off"},
                                          {"Light9", "GREEN/BLUE"},
                                          {"Light1", "RED/RED"},
                                          {"Light1", "off/off"}}) {
            game.Press(key);
            EXPECT_EQ(Spotlights(game, first), colors) << key;
        }
        Operate(game, nullptr);
    }

    Operate(game, &second);
    game.Press("Light3");
    EXPECT_EQ(Spotlights(game, second), "GREEN/GREEN");
    EXPECT_EQ(Spotlights(game, first), "off/off");

    // Glow is a property of the material, so a material used by both rides would light the second
    // one's bulbs along with the first's.
    std::set<const Material*> lampsOfTheFirst;
    for (const Bulbs* bulbs : first.FindAllInChildren<Bulbs>())
        lampsOfTheFirst.insert(bulbs->GetMaterial().get());
    for (const Bulbs* bulbs : second.FindAllInChildren<Bulbs>())
        EXPECT_FALSE(lampsOfTheFirst.contains(bulbs->GetMaterial().get())) << bulbs->Path();
}

TEST(LightsTest, EveryControlOfTheRunningLightTabReachesItsLight)
{
    GameDriver game(OverTwoRides(true));
    Ride& ride = RideNamed("first");
    // Goes to the other ride, back, away and back again before the tab is opened, so that a tab
    // still tied to an earlier visit would be found out.
    Operate(game, &RideNamed("second"));
    Operate(game, &ride);
    Operate(game, nullptr);
    Operate(game, &ride);
    OpenTab(game, "Running lights");
    // Scrolls first, because the list is longer once a light's programs are unfolded. Names are
    // taken relative to the list.
    const auto click = [&](std::string_view name) {
        const std::string path = fmt::format("Light list/{}", name);
        game.ScrollTo(path);
        game.Click(path);
    };
    AbstractRunningLight& wall = RunningLight(ride, "Wall");
    const auto& programs = *wall.FindComponent<SelectedRunningLightPrograms>();

    click("Wall/StateToggle");
    EXPECT_FALSE(WallShines(game, ride));
    click("Wall/Programs");
    // Clears the choice, so that Polka is the one program left and must be the current one when
    // the light is switched on again.
    game.Click("Wall programs/None"); // unfolding has scrolled it into view
    click("Wall programs/Polka");
    click("Wall/StateToggle");
    EXPECT_TRUE(WallShines(game, ride));
    EXPECT_EQ(wall.CurrentProgram()->ProgramName(), "Polka");

    game.ScrollTo("Wall/Speed");
    game.Slide("Wall/Speed", 1);
    EXPECT_EQ(wall.Speed, 5);
    click("Wall/AutoToggle");
    // Automatic mode takes the speed over. The slider then follows the light's value and cannot be
    // moved by the player.
    EXPECT_LT(wall.Speed, 5);
    EXPECT_EQ(ControlNamed<ui::Slider>("Wall/Speed").Value(), wall.Speed);
    EXPECT_FALSE(ControlNamed<ui::Slider>("Wall/Speed").IsInteractable());
    click("Wall/AutoToggle");
    EXPECT_FALSE(programs.UseAutomatic());

    click("Wall programs/RandomToggle");
    EXPECT_TRUE(programs.UseRandom());
    click("Wall programs/CycleToggle");
    // Random and cycle exclude each other, so choosing one has to clear the other.
    EXPECT_FALSE(programs.UseRandom());
    // Each click adds one, and after 5 the count starts again from 0.
    for (const char* text : {"repeat 4x", "repeat 5x", "repeat 0x"}) {
        click("Wall programs/RepeatButton");
        EXPECT_EQ(game.Read("Wall programs/RepeatButton"), text);
    }
    click("Wall programs/All");
    // Finale can come up just because the choice now goes beyond Polka; the 10 s leave time for
    // the programs before it.
    EXPECT_TRUE(game.WaitUntil([&] { return wall.CurrentProgram()->ProgramName() == "Finale"; }, 10));

    game.Hold("Strobe");
    EXPECT_FALSE(wall.isRunning());
    // Clicked while the strobe is held, so it must take effect at once. It belongs to one light,
    // and Stage stays at rest.
    click("Wall programs/DuringStrobeToggle");
    EXPECT_TRUE(WallShines(game, ride));
    EXPECT_FALSE(RunningLight(ride, "Stage").isRunning());
    game.Release("Strobe");

    click("Stage/Programs");
    EXPECT_TRUE(FindNamed("Wall programs").empty()) << "only one light's programs are unfolded";

    // The ride goes while its tab is still open. The controls, the key and five more seconds must
    // then get by without it; running to the end is the check.
    DestroyNow(ride.GetObject());
    ControlNamed<ui::Toggle>("Wall/StateToggle").SetOn(false);
    ControlNamed<ui::Toggle>("Wall/AutoToggle").SetOn(true);
    game.Press("Light1");
    game.Wait(5);
}

TEST(LightsTest, TheWorkshopsPanelPicksAPresetAndTakesOverEachStagesState)
{
    GameDriver game({.scene = "Workshop"});
    game.Click("Show Lights");
    const Ride &left = RideNamed("left"), &right = RideNamed("right");
    game.Click("Operate Left stage");
    EXPECT_EQ(Spotlights(game, left), "off/off");
    game.Click("Light 8");
    game.Slide("Strobe speed", 1);

    game.Click("Operate Right stage");
    EXPECT_EQ(Spotlights(game, right), "off/off");
    // The left stage's slider was moved to its end, so 0 shows that the panel has taken up the
    // right stage's own state.
    EXPECT_EQ(ControlNamed<ui::Slider>("Strobe speed").Value(), 0);
    game.Click("Presets");
    game.Click("Preset 3");
    game.Click("Color change");
    EXPECT_EQ(Spotlights(game, right), "RED/RED");
    game.Click("Color change");
    game.Wait(1.5f);
    EXPECT_EQ(Spotlights(game, right), "RED/RED") << "here the lights stay on";
    // Switched on again so that the right stage is left with its colour change running, which is
    // checked on the return to it.
    game.Click("Color change");
    game.Step(2);

    game.Click("Operate Left stage");
    EXPECT_EQ(Spotlights(game, left), "MAGENTA/BLUE");
    EXPECT_TRUE(ControlNamed<ui::Toggle>("Light 8").IsOn());
    // Slide takes a share of the range, Value gives the slider's own units: the full share, 1, is
    // 0.2 here.
    EXPECT_NEAR(ControlNamed<ui::Slider>("Strobe speed").Value(), 0.2f, 1e-6f);
    // Chosen for the left stage, and must not replace Preset 3 on the right one.
    game.Click("Preset 1");

    game.Click("Operate Right stage");
    game.Step(2);
    EXPECT_TRUE(right.FindComponent<RideSpotlightsLightChange>()->IsOn());
    EXPECT_TRUE(ControlNamed<ui::Toggle>("Color change").IsOn());
    EXPECT_TRUE(ControlNamed<ui::Toggle>("Preset 3").IsOn());
}

} // namespace
