/*
 * Tests the spotlights of a ride together with what follows them: lenses, cage lights and running
 * lights. RideLightsController is the hub, holding colours and on states for each group and
 * announcing changes. The colour change and the strobe both drive it, and the strobe interrupts
 * the colour change and later lets it go on. Tests observe the result through spots(), which shows
 * the lights themselves, and glowing(), which shows the materials. The two can differ, because a
 * state may be announced without switching the lights.
 */
#include "customization/parts/AppearanceChangeHub.h"
#include "effects/lights/FloodlightMaterials.h"
#include "effects/lights/RideMaterialBasedSpotlight.h"
#include "effects/lights/RideSpotlightsStrobo.h"
#include "effects/runninglights/RunningLightForGroup.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;
using enum RideSpotlightColors::ColorName;
using RideSpotlightColors::ColorForName;

namespace {

/// Two rides from the same materials. Each has lamps in the groups 1, 0 and 2, in that order, with a red and a green
/// lens.
constexpr std::string_view TwoRides = R"(
    local red, green, glass = Material { name = "red" }, Material { name = "green" }, Material { name = "glass" }
    local function lamp(group)
        return Object("Lamp " .. group) {
            Object "Lenses" { MeshRenderer { materials = { red, green } } },
            Object "Spot" { Light { intensity = 2 + group }, RideLightInformation { group = group } } }
    end
    local function ride(name)
        return Object(name) {
            Ride { rideId = name }, AppearanceChangeHub {},
            CreateRideFloodlightMaterialsAccordingToSpotlights {
                colorMapping = { { colorName = "RED", material = red }, { colorName = "GREEN", material = green } } },
            RideSingleCageLightController { originalMaterial = glass },
            RideLightsController {}, RideSpotlightsLightChange {}, RideSpotlightsStrobo { waitInterval = 0.3 },
            lamp(1), lamp(0), lamp(2),
            Object "No light" { RideLightInformation { group = 5 } },
            Object "Cage" { RideSingleCageLightHinter { myGroup = 1 }, MeshRenderer { materials = { glass, glass } } },
            Object "Plain" { RideMaterialBasedSpotlight { materialOnRide = glass }, MeshRenderer { material = glass } },
            Object "Pauses" { RunningLightForGroup {} },
            Object "Plays on" { RunningLightForGroup { deactivateOnStrobe = false } } }
    end
    return { ride "A", ride "B" })";

// Tests act on ride A. Ride B is built from the same materials, so it reveals any change that
// leaks from one ride to the other.
class SpotlightsTest : public SceneTest {
protected:
    SpotlightsTest()
    {
        // Defined before the scene loads, so that the list is there when the components ask for
        // it. Preset 0 has three steps, preset 1 has two, preset 2 is empty, and index 3 does not
        // exist.
        DefineFile("resources/MultiColorList.lua", R"(return MultiColorPresetList {
            LightColorList { { "RED", "BLUE", "WHITE" }, { "GREEN" }, { "YELLOW", "MAGENTA" } },
            LightColorList { { "WHITE" }, { "BLUE" } }, LightColorList {} })");
        Load(TwoRides);
        Step();
    }

    RideLightsController& controller() { return Get<RideLightsController>("A"); }
    RideSpotlightsLightChange& change() { return Get<RideSpotlightsLightChange>("A"); }
    RideSpotlightsStrobo& strobe() { return Get<RideSpotlightsStrobo>("A"); }
    Light& spot(int group) { return Get<Light>(fmt::format("A/Lamp {}/Spot", group)); }

    /// The initial of each group's colour, in capitals while it shines.
    std::string spots()
    {
        std::string shown;
        for (int group = 0; group < 3; ++group) {
            const char initial = EnumName(RideSpotlightColors::NameForColor(spot(group).color).value()).front();
            shown += spot(group).IsEnabled() ? initial : static_cast<char>(std::tolower(initial));
        }
        return shown;
    }

    /// The names of the materials that glow.
    std::string glowing(std::string_view renderer)
    {
        std::string names;
        // Names are joined in slot order and empty slots are skipped, so "glassred" means that
        // both slots of a cage glow.
        for (const auto& material : Get<Renderer>(renderer).Materials())
            names += material && material->GetFloat("_EmissionGain") == 1 ? material->AssetName() : "";
        return names;
    }
};

TEST_F(SpotlightsTest, GroupsAreServedInTheOrderMetAndHigherOnesTakeTheLastEntry)
{
    EXPECT_EQ(spots(), "grr");
    std::string heard;
    int posts = 0;
    // Colour changes are noted as the group alone, states as the group followed by 1 or 0, so "21"
    // reads as group 2 on.
    controller().OnColorChanged.Subscribe(nullptr, [&](int group, Color) { heard += fmt::format("{} ", group); });
    controller().OnStateChanged.Subscribe(nullptr,
                                          [&](int group, bool on) { heard += fmt::format("{}{:d} ", group, on); });
    Get<AppearanceChangeHub>("A").Hub().Connect<AppearanceMessage::Changed>(nullptr, [&] { ++posts; });

    controller().SetColors({ColorForName(BLUE), ColorForName(YELLOW)});
    // Two entries for three groups: group 0 goes off, group 1 on, and group 2 reuses the last
    // entry. The notes "11 00 21" follow the order of the lamps in the scene, not the group
    // numbers.
    controller().SetOnState({false, true}, true);
    // With false the states are announced but the lights stay as they are, which is why group 0
    // still shows a small b.
    controller().SetOnState({true}, false);
    EXPECT_EQ(spots(), "bYY");
    EXPECT_EQ(heard, "1 0 2 11 00 21 11 01 21 ");
    EXPECT_EQ(posts, 6) << "one for each group, but none for the states that were only announced";

    controller().SetIntensity(0);
    // The factor applies to the authored intensity, here 2 + 2 = 4, which gives 2. If it applied
    // to the current value, the light could not come back from 0.
    controller().SetIntensity(0.5f);
    EXPECT_EQ(spot(2).intensity, 2);
}

TEST_F(SpotlightsTest, TheColourChangeStepsWrapsAndKeepsItsPlace)
{
    change().StartLightChange();
    RunFor(0.5f);
    // Group 2 repeats the second colour of a step, as "RBB" shows: the WHITE in third place is not
    // used.
    for (const char* expected : {"RBB", "GGG", "YMM"}) {
        EXPECT_EQ(spots(), expected);
        RunFor(1);
    }
    change().StopLightChange();
    RunFor(2);
    // The change stopped at 3.5 s, just after wrapping to the first step. Starting it again
    // applies the next step, green, at once.
    EXPECT_EQ(spots(), "RBB");

    change().StartLightChange();
    EXPECT_EQ(spots(), "GGG");
    change().SetPresetIndex(1);
    RunFor(1.5f);
    EXPECT_EQ(spots(), "WWW");

    // Neither the empty preset nor the missing one may change the lights or stop the test with an
    // error, and both together warn once.
    for (const int emptyOrMissing : {2, 3}) {
        change().SetPresetIndex(emptyOrMissing);
        RunFor(2);
        EXPECT_EQ(spots(), "WWW");
    }
    EXPECT_EQ(log.TakeWarnings("no colours"), 1);
}

TEST_F(SpotlightsTest, TheStrobeFlashesBrieflyWhileTheLensesAlternate)
{
    strobe().StartStrobo();
    EXPECT_EQ(spots(), "sss");
    int litFrames = 0, swaps = 0;
    // A swap announces every group, so counting group 0 alone counts each swap once.
    controller().OnStateChanged.Subscribe(nullptr, [&](int group, bool) { swaps += group == 0; });
    constexpr float Fine = 0.001f;
    // 3200 frames of 1 ms are 3.2 s, or ten periods of 0.3 s dark and 0.02 s lit, with about 20
    // lit frames in each. Coarser frames could miss or stretch such short flashes.
    for (int frame = 0; frame < 3200; ++frame) {
        Step(1, Fine);
        litFrames += spot(0).IsEnabled();
        // The announced states of groups 0 and 1 must differ on every frame, even while the
        // spotlights themselves are dark.
        ASSERT_NE(controller().GetOnStates()[0], controller().GetOnStates()[1]);
    }
    EXPECT_NEAR(litFrames, 10 * 20, 25) << "ten periods of 0.32 s";
    EXPECT_NEAR(swaps, 32, 1) << "0.3 s over three spotlights";
}

TEST_F(SpotlightsTest, TheStrobePutsBackWhatItsLastStartFound)
{
    // Starts the strobe the given number of times without a stop in between, then stops it once.
    // With 0 it checks that a stop without a start changes nothing.
    const auto flashFor = [&](int starts) {
        for (int i = 0; i < starts; ++i) {
            strobe().StartStrobo();
            RunFor(1.5f);
        }
        strobe().StopStrobo();
        RunFor(0.5f);
    };
    controller().SetOnState({true, false}, true);
    flashFor(0);
    EXPECT_EQ(spots(), "Grr");
    flashFor(1);
    EXPECT_EQ(spots(), "Grr");

    change().StartLightChange();
    flashFor(1);
    EXPECT_EQ(spots(), "GGG") << "the colour change goes on with its second step";
    // The second start finds the strobe's own colour and a colour change that is already paused,
    // so these are what the stop puts back. Case is ignored because the lights may have been
    // caught lit or dark.
    flashFor(2);
    EXPECT_THAT(spots(), StrCaseEq("sss"));
    EXPECT_FALSE(change().IsOn());
}

TEST_F(SpotlightsTest, TheStrobePausesOnlyItsOwnRidesWillingRunningLights)
{
    const auto runs = [&](std::string_view name) { return Get<RunningLightForGroup>(name).isRunning(); };
    // This component is not in the Lua scene but is present once the ride has started. Refreshing
    // it while no strobe runs must leave the lights playing.
    auto& pause = Get<DisableRunningLightsWhileStrobe>("A");
    pause.Refresh();
    EXPECT_TRUE(runs("A/Pauses"));

    strobe().StartStrobo();
    EXPECT_FALSE(runs("A/Pauses"));
    EXPECT_TRUE(runs("A/Plays on"));
    EXPECT_TRUE(runs("B/Pauses"));

    // One of the ride's running lights vanishes during the strobe, and the stop must still resume
    // the other.
    DestroyNow(Get("A/Plays on"));
    strobe().StopStrobo();
    EXPECT_TRUE(runs("A/Pauses"));
}

TEST_F(SpotlightsTest, AStrobeWithoutSpotlightsOrWithADestroyedOneRunsOn)
{
    // Loaded in addition to the two rides, so strobe() still finds the one on ride A.
    Load(
        R"(return { Object "Bare" { RideLightsController {}, RideSpotlightsLightChange {}, RideSpotlightsStrobo {} } })");
    Step();
    Get<RideSpotlightsStrobo>("Bare").StartStrobo();
    strobe().StartStrobo();
    DestroyNow(spot(1));
    RunFor(1);
    EXPECT_TRUE(Get<RideSpotlightsStrobo>("Bare").IsActive());
    // A period takes 0.32 s, so one second is ample for the next flash of group 0.
    EXPECT_TRUE(RunUntil([&] { return spot(0).IsEnabled(); }, 1));
}

TEST_F(SpotlightsTest, LensesAndCagesGlowInTheirGroupsColourOnTheirOwnRideAlone)
{
    EXPECT_EQ(glowing("A/Lamp 0/Lenses"), "");
    // Only announced, yet enough for the lenses: they follow the states, not the lights. Each lamp
    // has a red and a green lens, and the one matching its group's colour glows.
    controller().SetOnState({true}, false);
    EXPECT_EQ(glowing("A/Lamp 0/Lenses"), "green");
    EXPECT_EQ(glowing("A/Lamp 1/Lenses"), "red");
    EXPECT_EQ(glowing("A/Cage"), "glassred") << "the first slot keeps the authored material";
    EXPECT_EQ(glowing("B/Lamp 1/Lenses"), "");

    controller().SetOnState({false}, true);
    controller().SetColors({ColorForName(BLUE), ColorForName(GREEN)});
    EXPECT_EQ(glowing("A/Lamp 0/Lenses"), "") << "it has no blue lens";
    EXPECT_EQ(glowing("A/Cage"), "glassgreen") << "a new colour glows until the next state";
    EXPECT_EQ(Get<Renderer>("A/Cage").GetMaterial(1)->GetColor("_Color"), Color::Green);

    // Both Plain objects were authored with the same glass, so switching one alone shows that each
    // ride has its own copy.
    Get<RideMaterialBasedSpotlight>("A/Plain").SetOn(false);
    EXPECT_EQ(glowing("A/Plain"), "");
    EXPECT_EQ(glowing("B/Plain"), "glass");
}

TEST_F(SpotlightsTest, ALensFarFromAnySpotlightIsReportedAndNeverSwitched)
{
    // The loop adds depth - 1 layers, which puts the renderer exactly depth levels below Deep:
    // nine is still found, ten is not. The gain starts at 0 so that a lens nobody switches stays
    // dark.
    Load(R"(
        local red = Material { name = "red", emissionGain = 0 }
        local function buried(name, depth)
            local object = Object(name) { MeshRenderer { material = red } }
            for _ = 2, depth do object = Object "Layer" { object } end
            return object
        end
        return { Object "Deep" { RideLightsController {}, Light {}, RideLightInformation {},
            CreateRideFloodlightMaterialsAccordingToSpotlights { colorMapping = { { colorName = "RED", material = red } } },
            buried("Near", 9), buried("Far", 10) } })");
    Step();
    EXPECT_EQ(log.TakeErrors("No light information for this renderer found"), 1);
    Get<RideLightsController>("Deep").SetColors({Color::Red});
    EXPECT_EQ(glowing("Near"), "red");
    EXPECT_EQ(glowing("Far"), "");
}

} // namespace
